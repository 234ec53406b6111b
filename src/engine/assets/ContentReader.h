#pragma once

#include <string>

#include "engine/assets/Content.h"
#include "engine/assets/NodeQuery.h"
#include "runtime/reflection/JsonReader.h"

namespace Engine::Internal {

/// Reads the fields of one content file, and follows its references to other assets and to nodes.
class ContentReader final : public JsonReader, public IObjectResolver {
public:
    /// `nodes` says where the fields stand in a template; a data file has no nodes.
    explicit ContentReader(const ContentFile& file, const NodeQuery* nodes = nullptr)
        : JsonReader(JsonDialect::Authored, file.relativePath), _file(file), _nodes(nodes) {}

    /// Makes a whole key of one that starts with "./", "../" or "#".
    [[nodiscard]] std::string WholeKey(const std::string& reference) const;

    [[nodiscard]] Object& ResolveObject(const std::string& reference, const ObjectFilter& filter) override;

protected:
    [[nodiscard]] Reference Resolve(const std::string& key, const TypeInfo& type) override;

private:
    const ContentFile& _file;
    const NodeQuery* _nodes;
};

}  // namespace Engine::Internal
