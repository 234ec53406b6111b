#pragma once

#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Math.h"
#include "runtime/reflection/TypeInfo.h"

/// Marks that tell a content tool how to draw and check a type or a field. The game never reads them.
/// A type sets them in its `Describe`: `type.FieldAttribute("volume", SliderAttribute{0, 1});`
/// Paths and method names are those of sibling members.
namespace Tessaply {

/// Numbers the elements of an array.
struct ArrayLabelAttribute {
    int indexOffset = 1;
    bool hasFoldout = false;
    bool hasName = false;
    bool hideNameIfExpanded = false;
};

enum class BackgroundColor { Red, Green, Blue, White, Black, Gray, Magenta, Yellow, Cyan, Clear };

struct BackgroundColorAttribute {
    Color color;

    BackgroundColorAttribute(float r, float g, float b, float a) : color{r, g, b, a} {}
    /// `Clear` stays clear, whatever `alpha` is.
    BackgroundColorAttribute(BackgroundColor name, float alpha);
};

/// A button that calls a method; without a name it shows the method's.
struct ButtonAttribute {
    std::optional<std::string> buttonName;
    std::string methodPath;
    bool hidePropertyField = false;
    bool drawBefore = false;
    bool forceEnable = false;
};

/// Holds when the member at `checkPath` equals one of the values. Left out, they are the one empty value.
struct MemberCheck {
    std::string checkPath;
    std::vector<std::any> equalsAny = std::vector<std::any>(1);
};

struct DisableIfAttribute : MemberCheck {};
struct EnableIfAttribute : MemberCheck {};
struct HideIfAttribute : MemberCheck {};
struct ShowIfAttribute : MemberCheck {};

struct CopyPasteAttribute {};
struct RemoveFoldoutAttribute {};
/// An angle that is stored in radians and shown in degrees.
struct AngleToRadAttribute {};

struct DrawOffsetAttribute {
    bool disableIfHasSubBody = false;
    float yOffset = 0;
    int offsetLines = 0;
    float xOffset = 0;
    int indent = 0;
    int foldoutIndent = 0;
};

struct FastAssetSelectorAttribute {
    const TypeInfo* type = nullptr;
};

struct HideLabelAttribute {
    bool hasFoldout = false;
};

struct LabelAttribute {
    std::optional<std::string> label;
    bool useParentLabel = false;
};

struct OnChangeAttribute {
    std::string methodPath;
};

struct ReadonlyAttribute {
    bool ifApplicationIsPlaying = false;
    bool ifApplicationIsNotPlaying = false;
    bool isReadonly = true;
};

struct ReferenceSelectionAttribute {
    const TypeInfo* type = nullptr;
    bool insertNull = true;
};

struct SliderAttribute {
    float min = 0;
    float max = 0;
};

/// A limit, as a number or as an expression over the sibling members.
struct MaximumAttribute {
    double maxValue = 0;
    std::string expression;
};

struct MinimumAttribute {
    double minValue = 0;
    std::string expression;
};

enum class InspectorIcon { None, Book };

struct UrlButtonAttribute {
    std::string label;
    std::string url;
    InspectorIcon icon;
    /// Negative for as wide as its label.
    float width = -1;

    UrlButtonAttribute(std::string label, std::string url, InspectorIcon icon)
        : label(std::move(label)), url(std::move(url)), icon(icon) {}
    UrlButtonAttribute(const std::string& url, InspectorIcon icon) : UrlButtonAttribute(url, url, icon) {}
};

struct DocumentationButtonAttribute : UrlButtonAttribute {
    explicit DocumentationButtonAttribute(std::string url)
        : UrlButtonAttribute("Documentation", std::move(url), InspectorIcon::Book) {
        width = 130;
    }
};

}  // namespace Tessaply

namespace Generic {

/// Where a type is documented.
struct DocumentationAttribute {
    std::string url;
};

/// A number of milliseconds that is labelled as a time.
struct TimeFromMsSuffixLabelAttribute {};

}  // namespace Generic
