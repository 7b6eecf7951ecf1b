#include "runtime/services/text.h"

#include <vector>

namespace rf {

namespace {

const Translator* g_translator = nullptr;

std::string with_count(std::string text, int n) {
    if (n < 0) return text;
    const std::string count = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size()))
        text.replace(at, 2, count);
    return text;
}

}  // namespace

void install_translator(const Translator* translator) { g_translator = translator; }
const Translator* installed_translator() { return g_translator; }

std::string translate(const char* context, const char* source, const char* disambiguation, int n) {
    if (g_translator) {
        std::string found = g_translator->find(context, source, disambiguation, n);
        if (!found.empty()) return with_count(std::move(found), n);
    }
    return with_count(source, n);
}

std::string translate_text(std::string_view context, std::string_view source) {
    if (!g_translator || source.empty()) return std::string(source);
    const std::string c(context), s(source);
    std::string found = g_translator->find(c.c_str(), s.c_str(), nullptr, -1);
    return found.empty() ? s : found;
}

std::string arg(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> list(args);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < list.size()) {
                out.append(list[index]);
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace rf
