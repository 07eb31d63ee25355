/*
 * Creates the root with a null scene; destroying it needs SceneObject complete.
 */
#include "engine/core/Template.h"

#include "engine/core/SceneObject.h"

namespace engine {

Template::Template(std::string rootName) : _root(new SceneObject(std::move(rootName), nullptr)) {}

Template::~Template() = default;

}  // namespace engine
