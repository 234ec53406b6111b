/*
 * Shortens a type's spelling for messages in one pass, erasing each qualifier once the "::" after
 * it turns up.
 */
#include "runtime/core/TypeName.h"

#include "runtime/core/Text.h"

inline namespace Runtime {

std::string Detail::ShortTypeName(std::string_view signature) {
    constexpr std::string_view MARK = "T = ";
    signature.remove_prefix(signature.find(MARK) + MARK.size());
    // The last ']' ends the signature, since a type such as "int[3]" has its own.
    signature = signature.substr(0, std::min(signature.find(';'), signature.rfind(']')));
    const std::string qualified = Text::Replace(signature, "(anonymous namespace)::", "");

    std::string name;
    for (size_t i = 0; i < qualified.size(); ++i) {
        if (qualified.compare(i, 2, "::") != 0) {
            name += qualified[i];
            continue;
        }
        // Erase the qualifier just written, with its template arguments if it has any.
        for (int depth = 0; !name.empty(); name.pop_back()) {
            // Going backwards, '>' goes a level deeper and '<' comes back, so "List<A<B>::C>"
            // loses "A<B>" and stops at the outer '<', giving "List<C>".
            const char last = name.back();
            if (depth == 0 && (last == '<' || last == ' ' || last == '(')) break;
            depth += (last == '>') - (last == '<');
        }
        ++i;
    }
    return name;
}

}  // namespace Runtime
