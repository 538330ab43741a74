// Keeps the running routines and resumes each when its wait is over.
#pragma once

#include <memory>
#include <vector>

#include "engine/routine.h"

namespace recollect {

class Component;

class RoutineRunner {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void StopAllOf(const Component& owner);

  void ResumeTimed() { ResumeDue(false); }
  void ResumeAtEndOfFrame() { ResumeDue(true); }

 private:
  void ResumeDue(bool endOfFrame);

  std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace recollect
