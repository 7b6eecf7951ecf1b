// The player's language on the Qt side: the game's catalogue, compiled into
// the program (:/i18n/rockfling_<language>.qm, from translations/), and Qt's
// own (qtbase_<language>.qm from Qt's translations folder, for the message
// boxes' OK button), for the first of the desktop's languages that the game
// speaks. English, or a language the game does not speak, loads English's
// catalogue, which holds the plural forms of the texts that take a count
// ("1 of 1 hit").
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <string>

#include "runtime/services/text.h"

namespace rf {

class QtTranslations final : public Translator {
public:
    QtTranslations() = default;
    ~QtTranslations() override;
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Takes the first of `languages` (as QLocale::uiLanguages gives them,
    // most wanted first: "fr-FR", "pt-BR", "C") that the game has a
    // catalogue for, English among them; failing that, the first that the
    // game speaks in another region with the same script ("zh-HK" takes
    // "zh_TW", "pt-PT" takes "pt_BR"). Returns whether one was found; if
    // none was, English is loaded.
    bool load(const QStringList& languages);
    // The catalogue's language ("fr", "pt_BR", "en"); empty before load.
    const QString& language() const { return language_; }

    // Whether the catalogue's language is written right to left: it
    // translates Qt's layout direction message "RTL", and the windows are
    // mirrored once it is installed in the application.
    bool right_to_left() const;

    std::string find(const char* context, const char* source, const char* disambiguation, int n) const override;

    // Once the application exists: Qt's own texts (the OK button) and
    // QCoreApplication::translate follow the same language, until taken out
    // (before the application goes).
    void install_in_application();
    void remove_from_application();

private:
    bool load_catalogue(const QString& language);

    QTranslator game_, qt_;
    QString language_;
    bool in_application_ = false;
};

// The languages the game has a catalogue for ("de", "en", "pt_BR", ...),
// sorted; English's holds only the plural forms.
QStringList game_languages();

// The desktop's languages, most wanted first, as Qt reads them from the
// environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): a locale that is set
// but not generated on the system still counts, and a LANGUAGE that names
// no language leaves the choice to the locale.
QStringList desktop_languages();

// Selects the player's language for the texts (install_translator) and
// takes it back when it goes: the real program's, from the desktop's.
class PlayerLanguage {
public:
    explicit PlayerLanguage(const QStringList& languages = desktop_languages());
    ~PlayerLanguage();
    PlayerLanguage(const PlayerLanguage&) = delete;
    PlayerLanguage& operator=(const PlayerLanguage&) = delete;

    QtTranslations& translations() { return translations_; }

private:
    QtTranslations translations_;
    const Translator* previous_;
};

}  // namespace rf
