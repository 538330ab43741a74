// How the managers come into being once in a run, and outlive the scene that made them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace recollect {

/// Marks a node of whose name there should be only one.
class UniqueNamedObject : public Component {};

/// Keeps its node across scene loads, from its scene's start.
class PersistentObject : public Component {
  void OnStart() override { node().KeepAcrossScenes(); }
};

struct UniqueTemplate {
  std::string name;
  Template build;
};

/// The template of a persistent node to which `addComponents` gives its purpose.
UniqueTemplate ManagerTemplate(std::string name, std::function<void(Node&)> addComponents);

/// When created, builds those of its templates that are missing and destroys its own node. Put it
/// first in a scene, so that the managers exist when the rest is created.
class UniqueNamedObjectInstancer : public Component {
 public:
  explicit UniqueNamedObjectInstancer(std::vector<UniqueTemplate> templates = {})
      : uniqueNamedObjectTemplates(std::move(templates)) {}

  std::vector<UniqueTemplate> uniqueNamedObjectTemplates;

  void InstantiateUniqueObjects(const std::function<Node&(const Template&)>& instantiateFunc);

 private:
  void OnCreate() override;
};

}  // namespace recollect
