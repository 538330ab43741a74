/*
 * Turns a Due into words that name the node path and class of the component behind it, and
 * shortens the names of classes for that purpose.
 */
#include "engine/due.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

#include "engine/component.h"
#include "engine/node.h"

namespace recollect {

std::string Describe(const Due& due) {
  using enum Due::Kind;
  const Component* component = due.by.Get();
  const std::string by =
      component ? fmt::format("{} ({})", component->node().Path(), ClassName(typeid(*component)))
                : "a component that is gone";
  switch (due.kind) {
    case Nothing: return "nothing";
    case Settling: return "the frame after a change";
    case Step: return "the steps of " + by;
    case Routine: return "a routine of " + by;
    case Tween: return "a tween of " + by;
    case Motion: return "the motion of " + by;
  }
  return "";
}

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // From `a::b::List` this keeps `List`. Without a colon `rfind` returns npos, and adding one
  // wraps round to 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace recollect
