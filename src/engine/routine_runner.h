// Keeps the running routines and resumes each when its wait is over.
#pragma once

#include <memory>
#include <vector>

#include "engine/due.h"
#include "engine/routine.h"

namespace recollect {

class Component;

class RoutineRunner {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void StopAllOf(const Component& owner);

  /// Each says whether it resumed any.
  bool ResumeTimed() { return ResumeDue(false); }
  bool ResumeAtEndOfFrame() { return ResumeDue(true); }

  /// In real seconds from the start of the frame until a routine's wait is over: game time runs as
  /// fast as real time between frames. Nothing when none waits.
  Due NextDue() const;

 private:
  bool ResumeDue(bool endOfFrame);

  std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace recollect
