// The game's texts in the player's language. Every text a person sees or
// hears is written in English where it is used (a literal in the code, a
// caption in a design table) and marked for the translators' catalogue,
// translations/rockfling_*.ts, which lupdate reads from the code; the
// runtime asks the installed translator for each text when it shows it.
// With no translator installed (English, or a language the game does not
// speak) every text is its English source, unchanged.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a table's text for the catalogue and gives back the English source:
// lupdate reads it as QT_TRANSLATE_NOOP (the build passes the alias). A
// design's texts take the window's design name as their context, the level
// table "Levels"; the runtime looks them up under the same context when it
// shows them (translate_text).
#define RF_TEXT(context, source) source

namespace rf {

// Where the texts are looked up: the Qt host's translator reads the
// catalogue compiled into the program; the tests bring their own.
class Translator {
public:
    virtual ~Translator() = default;
    // The text in the player's language, or an empty string where the
    // catalogue has none. `n` chooses the plural form (-1 for a text without
    // one); a %n in the answer is left for the caller to fill.
    virtual std::string find(const char* context, const char* source, const char* disambiguation, int n) const = 0;
};

// The translator every text goes through from now on; null for English.
// The translator must outlive its installation.
void install_translator(const Translator* translator);
const Translator* installed_translator();

// A marked literal in the player's language, %n replaced with n. lupdate
// reads the calls (context and source are string literals); `disambiguation`
// tells apart two texts written alike.
std::string translate(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

// A text marked with RF_TEXT in a table, looked up under its context.
std::string translate_text(std::string_view context, std::string_view source);

// Fills the numbered places %1 to %9 of a pattern with `args` in one pass: a
// filled-in text is never read for places again, and a place without an
// argument stays as written.
std::string arg(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace rf
