/*
 * Breaks styled characters into lines and finds the font size at which they fit a box. Break walks
 * the text once, alternating between choosing where a line ends and measuring that line, and
 * collects everything in one TextBlock. Fit repeats the whole break for each size it tries,
 * because another size can move the line ends.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

#include "runtime/core/Convert.h"

namespace Engine {
namespace {

/// Lets a text fit a rect that was sized from it, whatever rounding happened on the way.
constexpr float SLACK = 0.01f;
constexpr float FONT_SIZE_PRECISION = 0.25f;
/// Gives the search an end when the wanted size is infinite.
constexpr float LARGEST_FONT_SIZE = 4096;

// U+200B has no width of its own but allows a break. The no-break space U+00A0 is absent, so it
// holds its neighbours together.
bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\r' || code == U'\n' || code == U'\u200B';
}

// Good for one text: Break moves the block out. It keeps a view of the characters and a reference
// to the metrics, so both must outlive it.
class LineBreaker {
public:
    LineBreaker(std::span<const StyledCharacter> text, const TextMetrics& metrics, TextFormat format)
        : _text(text), _metrics(metrics), _format(format) {
        _block.fontSize = format.fontSize;
        _block.extents.resize(text.size());
    }

    TextBlock Break() && {
        const int count = CountOf(_text);
        int begin = 0;
        // The body runs at least once, which gives an empty text its one line. FillLine returns an
        // index beyond `begin` whenever characters remain, so the loop ends.
        do {
            const int end = FillLine(begin);
            AddLine(begin, end);
            begin = end;
        } while (begin < count);
        // A line feed at the end opens one more line, which the loop does not reach because no
        // characters are left.
        if (count > 0 && _text.back().code == U'\n') AddLine(count, count);
        return std::move(_block);
    }

private:
    /// Places characters from `begin` on, and returns where the next line starts.
    int FillLine(int begin) {
        float pen = 0;
        int lastBreak = begin;
        for (int i = begin; i < CountOf(_text); ++i) {
            const StyledCharacter& character = _text[i];
            if (character.code == U'\n') {
                _block.extents[i] = {pen, pen};
                return i + 1;
            }
            const float size = _format.fontSize * character.style.scale;
            if (i > begin) pen += _metrics.Kerning(_text[i - 1], character) * size;
            _block.extents[i] = {pen, pen + _metrics.Advance(character) * size};
            pen = _block.extents[i].right;

            // Spaces may hang over the edge, and the first character stays however wide it is.
            // With a wrap width of 5 and characters 1 wide, "ab cdef" overflows at 'e', so the
            // line ends after the space and "cdef" starts the next one. Extents already written
            // for "cde" are overwritten then.
            if (i > begin && !IsSpace(character.code) && pen > _format.wrapWidth + SLACK) {
                _block.splitsWord |= lastBreak == begin;
                return lastBreak == begin ? i : lastBreak;
            }
            if (MayBreakAfter(i, begin)) lastBreak = i + 1;
        }
        return CountOf(_text);
    }

    bool MayBreakAfter(int index, int begin) const {
        // A hyphen that starts a word is a minus sign.
        if (_text[index].code == U'-') return index > begin && !IsSpace(_text[index - 1].code);
        return IsSpace(_text[index].code);
    }

    void AddLine(int begin, int end) {
        TextBlock::Line line{.begin = begin, .end = end};
        // Starting at 0 lets a line of small characters be low; an empty line has nothing to
        // measure and takes the plain font size.
        float scale = begin == end ? 1 : 0;
        for (int i = begin; i < end; ++i) {
            scale = std::max(scale, _text[i].style.scale);
            if (!IsSpace(_text[i].code)) line.width = _block.extents[i].right;
        }
        if (!_block.lines.empty()) {
            const TextBlock::Line& above = _block.lines.back();
            // With a line above from 0 to 20, a spacing of 1 starts this one at 20 and a spacing
            // of 1.5 at 30, hence the unclamped interpolation.
            line.top = LerpUnclamped(above.top, above.bottom, _format.lineSpacing);
        }
        line.baseline = line.top + _metrics.Ascent() * _format.fontSize * scale;
        line.bottom = line.baseline + _metrics.Descent() * _format.fontSize * scale;

        _block.size = {std::max(_block.size.x, line.width), line.bottom};
        _block.lines.push_back(line);
    }

    std::span<const StyledCharacter> _text;
    const TextMetrics& _metrics;
    TextFormat _format;
    TextBlock _block;
};

}  // namespace

bool TextBlock::FitsIn(Vec2 box) const {
    return size.x <= box.x + SLACK && size.y <= box.y + SLACK;
}

TextBlock TextLayout::Break(std::span<const StyledCharacter> text, const TextMetrics& metrics, TextFormat format) {
    return LineBreaker(text, metrics, format).Break();
}

TextBlock TextLayout::Fit(std::span<const StyledCharacter> text, const TextMetrics& metrics, TextFormat format,
                          Vec2 box, float minFontSize) {
    const auto fits = [box](const TextBlock& block) { return block.FitsIn(box) && !block.splitsWord; };

    TextBlock best = Break(text, metrics, format);
    float tooLarge = format.fontSize;
    if (fits(best) || minFontSize >= tooLarge) return best;

    format.fontSize = minFontSize;
    best = Break(text, metrics, format);
    // Even the smallest size fails, so the caller gets a block that overflows or splits a word.
    if (!fits(best)) return best;

    tooLarge = std::min(tooLarge, LARGEST_FONT_SIZE);
    // `best` fits throughout, and `tooLarge` is the upper bound that halving brings closer. From
    // 10 to 20 the gap of 10 falls to about 0.16 in six attempts, and the last size that fitted is
    // returned.
    while (tooLarge - best.fontSize > FONT_SIZE_PRECISION) {
        format.fontSize = (best.fontSize + tooLarge) / 2;
        TextBlock attempt = Break(text, metrics, format);
        if (fits(attempt)) {
            best = std::move(attempt);
        } else {
            tooLarge = format.fontSize;
        }
    }
    return best;
}

}  // namespace Engine
