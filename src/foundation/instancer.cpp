/*
 * Compares templates by name with the marked nodes in the tree, and builds those that are missing.
 */
#include "foundation/instancer.h"

#include <set>

#include "engine/runtime.h"

namespace recollect {

UniqueTemplate ManagerTemplate(std::string name, std::function<void(Node&)> addComponents) {
  // Copies the name, which is moved away below.
  Template build = [name, addComponents = std::move(addComponents)](Node& parent) -> Node& {
    Node& manager = parent.AddChild(name);
    manager.Add<PersistentObject>();
    addComponents(manager);
    return manager;
  };
  return {std::move(name), std::move(build)};
}

void UniqueNamedObjectInstancer::OnCreate() {
  // Built beside this node, not under it, as children would be destroyed with it.
  InstantiateUniqueObjects(
      [this](const Template& build) -> Node& { return node().parent()->Instantiate(build); });
  node().Destroy();
}

void UniqueNamedObjectInstancer::InstantiateUniqueObjects(
    const std::function<Node&(const Template&)>& instantiateFunc) {
  std::set<std::string> present;
  for (const auto* marker : TreeTop().FindAll<UniqueNamedObject>()) {
    // An inactive node does not count as present.
    if (marker->node().IsActiveInTree()) present.insert(marker->node().name());
  }
  for (const auto& [name, build] : uniqueNamedObjectTemplates) {
    // The name and the marker let later instancers find the node.
    if (!present.contains(name)) instantiateFunc(build).SetName(name).Add<UniqueNamedObject>();
  }
}

}  // namespace recollect
