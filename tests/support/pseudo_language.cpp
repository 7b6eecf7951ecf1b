#include "tests/support/pseudo_language.h"

#include <QStringList>
#include <cctype>

namespace rf {

namespace {

// Letters with marks of their own, so that a marked text reads as another
// script and stays readable.
std::string accented(char c) {
    static const std::string_view lower[26] = {"à", "ƀ", "ç", "ð", "é", "ƒ", "ĝ", "ĥ", "î", "ĵ", "ķ", "ļ", "ɱ",
                                               "ñ", "ö", "þ", "ǫ", "ŕ", "š", "ţ", "û", "ṽ", "ŵ", "ẋ", "ý", "ž"};
    static const std::string_view upper[26] = {"À", "Ɓ", "Ç", "Ð", "É", "Ƒ", "Ĝ", "Ĥ", "Î", "Ĵ", "Ķ", "Ļ", "Ṁ",
                                               "Ñ", "Ö", "Þ", "Ǫ", "Ŕ", "Š", "Ţ", "Û", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
    if (c >= 'a' && c <= 'z') return std::string(lower[c - 'a']);
    if (c >= 'A' && c <= 'Z') return std::string(upper[c - 'A']);
    return std::string(1, c);
}

std::string mark_line(std::string_view line) {
    // A closing colon stays last, as translations keep it (a title names
    // its vehicle without it).
    if (line.size() > 1 && line.back() == ':') return mark_line(line.substr(0, line.size() - 1)) + ":";
    std::string out = "[";
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '%' && i + 1 < line.size()) {  // a numbered place or %n stays as it is
            out.append(line.substr(i, 2));
            ++i;
            continue;
        }
        out += accented(line[i]);
    }
    out.append(line.size() / 3 + 1, '~');  // translations run longer
    return out + "]";
}

}  // namespace

PseudoLanguage::PseudoLanguage(std::set<std::string> left_out) : left_out_(std::move(left_out)) {
    // A whole catalogue: English's holds only the plural forms.
    for (const QString& language : game_languages())
        if (language != QLatin1String("en")) {
            catalogue_.load({language});
            break;
        }
}

std::string PseudoLanguage::find(const char* context, const char* source, const char* disambiguation, int n) const {
    if (left_out_.count(source) || catalogue_.find(context, source, disambiguation, n).empty()) return {};
    return mark(source);
}

std::string PseudoLanguage::mark(std::string_view text) {
    std::string out;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out += mark_line(text.substr(start, end - start));
        if (end < text.size()) out += '\n';
        start = end + 1;
    }
    return out;
}

std::string PseudoLanguage::unmarked(std::string_view shown) {
    std::string outside;
    int depth = 0;
    for (char c : shown) {
        if (c == '[') ++depth;
        if (depth == 0) outside += c;
        if (c == ']' && depth > 0) --depth;
    }
    // The game's name is the same in every language.
    for (std::string_view name : {"Rockfling", "rockfling"})
        for (std::size_t at = outside.find(name); at != std::string::npos; at = outside.find(name))
            outside.erase(at, name.size());
    for (char c : outside)
        if (std::isalpha(static_cast<unsigned char>(c))) return outside;
    return {};
}

}  // namespace rf
