// References that cannot dangle: a `Ref<T>` reads as empty once its target is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace recollect {

/// The base of whatever a `Ref` can point at, and so of whatever can own a subscription.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { Expire(); }

  bool IsAlive() const { return *alive_; }

  /// Wraps a callback so that it does nothing once this object is gone. For service clients.
  template <class Function>
  auto WhileAlive(Function function) const {
    return [alive = alive_, function = std::move(function)](auto&&... args) mutable {
      if (*alive) function(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  /// Empties every reference ahead of the destructor.
  void Expire() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void FailOnEmptyRef();

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), alive_(static_cast<const Referable&>(target).alive_) {}
  Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
      Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  /// Going through an empty reference ends the program: test it first where it may be empty.
  T* operator->() const {
    T* target = Get();
    if (!target) FailOnEmptyRef();
    return target;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace recollect
