// A made-up language for tests: every text of the game's catalogue comes
// out marked and lengthened ("Start" as "[Šţàŕţ~~]"), each line on its own,
// with its numbered places kept; a text the catalogue lacks comes out as
// written. A text that shows unmarked was never looked up, or looked up
// under the wrong context.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "runtime/qt/translations.h"
#include "runtime/services/text.h"

namespace rf {

class PseudoLanguage final : public Translator {
public:
    // The catalogue is the shipped one (every language holds the same
    // messages); `left_out` are source texts to leave untranslated, as if
    // the catalogue lacked them.
    explicit PseudoLanguage(std::set<std::string> left_out = {});

    std::string find(const char* context, const char* source, const char* disambiguation, int n) const override;

    // The pseudo form of a text.
    static std::string mark(std::string_view text);
    // What of a shown text is outside every mark, the game's name and
    // numbers taken out: empty for a text wholly marked.
    static std::string unmarked(std::string_view shown);

private:
    QtTranslations catalogue_;
    std::set<std::string> left_out_;
};

}  // namespace rf
