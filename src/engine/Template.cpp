/*
 * Creates the root object and defines the destructor where SceneObject's header is included.
 */
#include "engine/Template.h"

#include "engine/SceneObject.h"

namespace engine {

Template::Template(std::string rootName) : _root(new SceneObject(std::move(rootName), nullptr)) {}

Template::~Template() = default;

}  // namespace engine
