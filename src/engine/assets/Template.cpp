/*
 * Creates a template's root object with a plain transform, and destroys the whole tree along with
 * the template.
 */
#include "engine/assets/Template.h"

#include "engine/scene/Lifecycle.h"

namespace Engine {

using Internal::Lifecycle;

Template::Template(std::string rootName)
    : _root(Lifecycle::CreateObject(std::move(rootName), {}, std::make_unique<Transform>())) {}

Template::~Template() {
    if (_root) Lifecycle::DestroyTree(*_root);
}

}  // namespace Engine
