// The base of a manager that the rest of the program reaches as `Manager::Instance`.
#pragma once

#include "engine/component.h"

namespace recollect {

/// The first live instance registers itself when it is created; a later duplicate lives on
/// unregistered. A manager that overrides `OnCreate` calls `Singleton::OnCreate()` first.
template <class T, class Base = Component>
class Singleton : public Base {
  static inline Ref<T> Instance_;

 public:
  static inline const Ref<T>& Instance = Instance_;

 protected:
  void OnCreate() override {
    if (!Instance_) Instance_ = static_cast<T&>(*this);
  }
};

}  // namespace recollect
