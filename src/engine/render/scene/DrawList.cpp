/*
 * Gathers what one camera sees into items, sorts them, and issues draw calls for runs of
 * neighbours that can share one. Collect comes first: it empties the list, has the renderers add
 * themselves, and sorts. A mesh becomes an entry in `_instances`, while other triangles go into
 * shared vertex and index arrays, and an item's `first` points into one or the other. Draw then
 * walks one queue's stretch of the sorted items, and can be called repeatedly on the same
 * collected list.
 */
#include "engine/render/scene/DrawList.h"

#include <GLES3/gl3.h>

#include "engine/render/scene/DebugLines.h"
#include "engine/render/scene/Renderer.h"

namespace Engine {

namespace {

/// A mesh this far out of sight may still throw its shadow into the picture.
constexpr float SHADOW_REACH = 1.5f;
constexpr float DEBUG_LINE_PIXELS = 1.5f;

/// What a shader reads from an input that the bound vertex array does not feed.
void SetConstant(AttributeSlot slot, Vec4 value) {
    // GL keeps this value in the context, not in the vertex array, so it stays until the slot is
    // set again.
    glVertexAttrib4fv(static_cast<GLuint>(slot), &value.x);
}

}  // namespace

float LargestScale(const Mat4& matrix) {
    // Squared column lengths are enough to compare, which leaves one root to take: scales of 1, 2
    // and 3 give 1, 4 and 9, hence 3.
    const auto square = [&](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
    return std::sqrt(std::max({square(0), square(1), square(2)}));
}

void DrawList::Collect(const Viewpoint& viewpoint, LayerMask layers) {
    _viewpoint = viewpoint;
    _items.clear();
    _instances.clear();
    _vertices.clear();
    _indices.clear();
    _areVerticesUploaded = false;

    for (const Renderer* renderer : Renderer::All()) {
        if (layers.Contains(renderer->GetSceneObject().Layer())) renderer->Collect(*this);
    }
    if (layers.Contains(Layers::DEFAULT)) AddDebugLines();
    Sort();
}

void DrawList::AddMesh(const Renderer& renderer, const Mesh& mesh, const Mat4& localToWorld, const Color& tint,
                       const Texture* texture) {
    const Vec3 centre = localToWorld[3];
    const float radius = mesh.Radius() * LargestScale(localToWorld);
    // Written as a negation so that a NaN radius is dropped along with a zero one. The reach is
    // added after scaling, in world units: a radius of 2 is tested as 3.5.
    if (!(radius > 0) || !_viewpoint.Sees(centre, radius + SHADOW_REACH)) return;

    Item& item = AddItem(renderer, centre, texture);
    item.mesh = &mesh;
    // A negative determinant means an odd number of flipped axes, which reverses the winding:
    // scale (-1, 1, 1) is mirrored, (-1, -1, 1) is not.
    item.isMirrored = glm::determinant(glm::mat3(localToWorld)) < 0;
    item.first = static_cast<uint32_t>(_instances.size());
    _instances.push_back(MakeInstance(localToWorld, renderer.material, renderer.color * tint));
}

void DrawList::BeginTriangles(const Renderer& renderer, Vec3 centre, const Texture* texture) {
    AddItem(renderer, centre, texture);
    // AddVertex bakes this into the vertices, so groups of different renderer colours can still
    // merge into one draw.
    _groupTint = renderer.color * renderer.material.GetColor();
}

void DrawList::AddVertex(const WorldVertex& vertex) {
    _vertices.push_back(vertex);
    _vertices.back().color = Color32::From(vertex.color.ToColor() * _groupTint);
}

void DrawList::AddQuad(int a, int b, int c, int d) {
    // Turns group numbers into list numbers: with a group start of 8, the quad 0, 1, 2, 3 appends
    // 8, 9, 10, 8, 10, 11. The count goes to the newest item, so a group must be finished before
    // another item is added.
    for (const int vertex : {a, b, c, a, c, d}) _indices.push_back(_groupStart + vertex);
    _items.back().indexCount += 6;
}

void DrawList::AddRectangle(WorldVertex centre, Vec3 halfRight, Vec3 halfUp, const Rect& uv) {
    // Counted from the group's start, so a second rectangle in the same group begins at 4.
    const auto first = static_cast<int>(_vertices.size() - _groupStart);
    const Vec3 lowest = centre.position - halfRight - halfUp;
    // With `halfRight` to the right and `halfUp` up, the corners go round clockwise, to match the
    // front face that DrawRunTriangles sets.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        centre.position = lowest + 2.f * (halfRight * corner.x + halfUp * corner.y);
        centre.uv = uv.Min() + corner * uv.Size();
        AddVertex(centre);
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

void DrawList::Draw(RenderQueue queue, LayerMask layers, const Material* overrideMaterial) {
    // Under an override the items' own materials and textures no longer matter, but a mesh still
    // needs its own draw, and mirrored instances need the other front face.
    const auto joins = [&](const Item& a, const Item& b) {
        const bool looksAlike = overrideMaterial || (a.batchId == b.batchId && a.texture == b.texture);
        return looksAlike && a.mesh == b.mesh && a.isMirrored == b.isMirrored;
    };

    _run.clear();
    // This is a binary search, and works because `queue` is the first key in Sort.
    for (const Item& item : std::ranges::equal_range(_items, queue, {}, &Item::queue)) {
        if (!layers.Contains(item.layer)) continue;
        if (!_run.empty() && !joins(*_run.back(), item)) {
            DrawRun(_run, overrideMaterial);
            _run.clear();
        }
        _run.push_back(&item);
    }
    if (!_run.empty()) DrawRun(_run, overrideMaterial);
}

void DrawList::DrawMesh(const Mesh& mesh, const Mat4& localToWorld, const Material& material,
                        const RenderState& state) {
    if (!material.GetShader().Use(material.Values(), material.MainTexture())) return;
    Gpu::Apply(state);
    // Borrows the scratch array, which DrawRun refills before each use, so the collected list
    // stays as it was.
    _runInstances.assign(1, MakeInstance(localToWorld, material, Color::White()));
    DrawRunInstances(mesh, false);
}

DrawList::Instance DrawList::MakeInstance(const Mat4& localToWorld, const Material& material, const Color& tint) {
    // GLM stores columns, so transposing yields rows. The fourth is dropped, being 0, 0, 0, 1 for
    // an affine matrix.
    const Mat4 rows = glm::transpose(localToWorld);
    return {{rows[0], rows[1], rows[2]},
            Color32::From(material.GetColor() * tint),
            Color32::From(material.GetColor(Material::DAMAGE_COLOR))};
}

DrawList::Item& DrawList::AddItem(const Material& material, Vec3 centre, const Texture* texture) {
    // Depths of 2 and 10 in the transparent queue become -2 and -10, so the ascending sort draws
    // the farther one first, as blending needs.
    const float depth = _viewpoint.DepthOf(centre);
    // Opaque things go near to far, so that hidden pixels are never shaded. A NaN would derail the sort.
    const float distance = std::isnan(depth) ? 0 : material.Queue() >= RenderQueue::Transparent ? -depth : depth;
    _groupStart = static_cast<uint32_t>(_vertices.size());
    // With no mesh set, the item counts as triangles; AddMesh then sets one and replaces `first`
    // with an instance number. The reference holds only until the next item is added.
    return _items.emplace_back(Item{.queue = material.Queue(),
                                    .batchId = material.BatchId(),
                                    .texture = texture ? texture : material.MainTexture(),
                                    .distance = distance,
                                    .first = static_cast<uint32_t>(_indices.size()),
                                    .material = &material});
}

DrawList::Item& DrawList::AddItem(const Renderer& renderer, Vec3 centre, const Texture* texture) {
    Item& item = AddItem(renderer.material, centre, texture);
    item.order = renderer.sortingOrder;
    item.rendererId = renderer.InstanceId();
    item.layer = renderer.GetSceneObject().Layer();
    return item;
}

void DrawList::AddDebugLines() {
    if (DebugLines::Pending().empty()) return;
    AddItem(DebugLines::GetMaterial(), {}, nullptr);
    _groupTint = Color::White();
    for (const auto& [from, to, color] : DebugLines::Pending()) {
        const Vec3 middle = (from + to) / 2.f;
        // Scaling by the pixel size at the middle keeps the width steady on screen at any
        // distance, with half of DEBUG_LINE_PIXELS, 0.75, to each side.
        const Vec3 across = _viewpoint.Across(middle, to - from) * _viewpoint.PixelSizeAt(middle);
        AddRectangle({.position = middle, .color = Color32::From(color)}, to - middle,
                     across * (DEBUG_LINE_PIXELS / 2));
    }
}

void DrawList::Sort() {
    // After the queue and the explicit order come the keys that `joins` compares, which puts items
    // that can share a draw side by side. Distance therefore decides only between items equal in
    // all of those, and the last two keys settle ties.
    std::ranges::sort(_items, {}, [](const Item& item) {
        return std::tie(item.queue, item.order, item.batchId, item.texture, item.mesh, item.isMirrored, item.distance,
                        item.rendererId, item.first);
    });
}

void DrawList::DrawRun(std::span<const Item* const> run, const Material* overrideMaterial) {
    const Item& first = *run.front();
    const Material& material = overrideMaterial ? *overrideMaterial : *first.material;
    if (!material.GetShader().Use(material.Values(), overrideMaterial ? material.MainTexture() : first.texture)) return;
    Gpu::Apply(material.State());
    if (!first.mesh) return DrawRunTriangles(run);

    _runInstances.clear();
    for (const Item* item : run) {
        Instance& instance = _runInstances.emplace_back(_instances[item->first]);
        if (overrideMaterial) instance = {instance.rows, Color32::From(material.GetColor()), {}};
    }
    DrawRunInstances(*first.mesh, first.isMirrored);
}

void DrawList::DrawRunInstances(const Mesh& mesh, bool isMirrored) {
    static constexpr VertexAttribute ATTRIBUTES[] = {
        {AttributeSlot::Row0, 4, offsetof(Instance, rows)},
        {AttributeSlot::Row1, 4, offsetof(Instance, rows) + sizeof(Vec4)},
        {AttributeSlot::Row2, 4, offsetof(Instance, rows) + 2 * sizeof(Vec4)},
        {AttributeSlot::Tint, 4, offsetof(Instance, tint), true},
        {AttributeSlot::DamageTint, 4, offsetof(Instance, damageTint), true},
    };
    mesh.Bind();
    // Made at the first draw, because a list can be collected without a context.
    if (!_instanceBuffer) _instanceBuffer = GlObject(GlObject::Kind::Buffer);
    // An attribute pointer records the buffer bound at the time, so this has to precede
    // BindAttributes.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(_runInstances).size_bytes()), _runInstances.data(),
                 GL_STREAM_DRAW);
    BindAttributes(ATTRIBUTES, sizeof(Instance), true);
    SetConstant(AttributeSlot::Color, Vec4(1));

    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    Gpu::DrawTriangles(0, mesh.Indices().size(), _runInstances.size());
}

void DrawList::DrawRunTriangles(std::span<const Item* const> run) {
    static constexpr VertexAttribute ATTRIBUTES[] = {
        {AttributeSlot::Position, 3, offsetof(WorldVertex, position)},
        {AttributeSlot::Uv, 2, offsetof(WorldVertex, uv)},
        {AttributeSlot::Color, 4, offsetof(WorldVertex, color), true},
        {AttributeSlot::Custom1, 4, offsetof(WorldVertex, custom1)},
        {AttributeSlot::Custom2, 4, offsetof(WorldVertex, custom2)},
    };
    // Sorting may have scattered the run's groups over `_indices`, so their ranges are copied
    // together in drawing order.
    _runIndices.clear();
    for (const Item* item : run) {
        const auto indices = std::span(_indices).subspan(item->first, item->indexCount);
        _runIndices.insert(_runIndices.end(), indices.begin(), indices.end());
    }
    if (_runIndices.empty()) return;

    // The first triangle run after a Collect uploads the vertices of the whole list; later runs
    // send just their indices.
    if (!std::exchange(_areVerticesUploaded, true)) _triangleBuffer.UploadVertices(ATTRIBUTES, _vertices);
    _triangleBuffer.UploadIndices(_runIndices);
    // The vertices are already in world space and tinted, so the instance inputs become an
    // identity matrix and a white tint.
    SetConstant(AttributeSlot::Normal, {0, 1, 0, 0});
    SetConstant(AttributeSlot::Row0, {1, 0, 0, 0});
    SetConstant(AttributeSlot::Row1, {0, 1, 0, 0});
    SetConstant(AttributeSlot::Row2, {0, 0, 1, 0});
    SetConstant(AttributeSlot::Tint, Vec4(1));
    SetConstant(AttributeSlot::DamageTint, {});

    glFrontFace(GL_CW);
    Gpu::DrawTriangles(0, _runIndices.size());
}

}  // namespace Engine
