#include "runtime/qt/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <utility>

namespace rf {

namespace {

// Qt lays the application out right to left when the catalogues installed
// translate this message of its own "RTL" (QGuiApplication's layout
// direction follows them). The game's catalogues carry it, so a
// right-to-left language mirrors the windows also where Qt's own catalogue
// is not installed; the others say "LTR".
constexpr struct {
    const char* source;
    const char* comment;
} kLayoutDirection = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                        "Translate this string to the string 'LTR' in left-to-right languages or to "
                                        "'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper "
                                        "widget layout.");

const QString kCatalogues = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("rockfling_");

QString catalogue_path(const QString& language) {
    return kCatalogues + u'/' + kPrefix + language + QStringLiteral(".qm");
}

}  // namespace

QtTranslations::~QtTranslations() { remove_from_application(); }

void QtTranslations::remove_from_application() {
    if (!in_application_) return;
    in_application_ = false;
    if (!QCoreApplication::instance()) return;
    QCoreApplication::removeTranslator(&game_);
    QCoreApplication::removeTranslator(&qt_);
}

bool QtTranslations::load(const QStringList& languages) {
    // "pt-BR" and "pt_BR.UTF-8" alike: the region, if any, then the language.
    const auto name_of = [](const QString& wanted) {
        QString name = wanted.section(u'.', 0, 0).section(u'@', 0, 0);
        name.replace(u'-', u'_');
        const QString language = name.section(u'_', 0, 0).toLower();
        if (const QString region = name.section(u'_', -1); name.contains(u'_') && !region.isEmpty())
            name = language + u'_' + region.toUpper();
        else
            name = language;
        return std::pair{name, language};
    };
    for (const QString& wanted : languages) {
        const auto [name, language] = name_of(wanted);
        if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix")) continue;
        for (const QString& candidate : {name, language})
            if (load_catalogue(candidate)) return true;
    }
    // None spoken as asked: the nearest the game speaks, the same language in
    // the same script as Qt's locale data has them (Hong Kong's Chinese is
    // written as Taiwan's, Portugal's Portuguese as Brazil's).
    const QStringList spoken = game_languages();
    for (const QString& wanted : languages) {
        const QLocale asked(name_of(wanted).first);
        if (asked.language() == QLocale::C || asked.language() == QLocale::AnyLanguage) continue;
        for (const QString& candidate : spoken) {
            const QLocale near(candidate);
            if (near.language() == asked.language() && near.script() == asked.script() && load_catalogue(candidate))
                return true;
        }
    }
    // English, the game's own language, for any other: its catalogue holds
    // only the plural forms of the texts that take a count.
    (void)load_catalogue(QStringLiteral("en"));
    return false;
}

bool QtTranslations::load_catalogue(const QString& language) {
    if (!QFile::exists(catalogue_path(language)) || !game_.load(catalogue_path(language))) return false;
    language_ = language;
    // Qt's own texts, where Qt has them in this language (a missing file
    // leaves Qt's English); QTranslator tries "qtbase_pt_BR", then
    // "qtbase_pt".
    (void)qt_.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

std::string QtTranslations::find(const char* context, const char* source, const char* disambiguation, int n) const {
    if (language_.isEmpty()) return {};
    return game_.translate(context, source, disambiguation, n).toStdString();
}

bool QtTranslations::right_to_left() const {
    return !language_.isEmpty() && game_.translate("QGuiApplication", kLayoutDirection.source,
                                                   kLayoutDirection.comment) == QLatin1String("RTL");
}

void QtTranslations::install_in_application() {
    if (language_.isEmpty() || in_application_ || !QCoreApplication::instance()) return;
    in_application_ = true;
    if (!qt_.isEmpty()) QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&game_);
}

QStringList game_languages() {
    QStringList out;
    for (const QString& file :
         QDir(kCatalogues).entryList(QStringList{kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        out.push_back(file.mid(kPrefix.size()).chopped(3));
    return out;
}

QStringList desktop_languages() {
    // Qt reads LANGUAGE before the locale; a LANGUAGE that names no language
    // at all ("%%", "C.UTF-8", or empty entries only) would leave it with
    // none, where gettext goes on to the locale: so does the game.
    QStringList out;
    static const QRegularExpression a_language(QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]+)*([.@].*)?$"));
    for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
        if (a_language.match(entry).hasMatch() &&
            entry.section(u'.', 0, 0).compare(QLatin1String("C"), Qt::CaseInsensitive) != 0)
            out.push_back(entry);
    for (const QString& language : QLocale::system().uiLanguages())
        if (!out.contains(language)) out.push_back(language);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = qEnvironmentVariable(variable);
        if (locale.isEmpty()) continue;
        if (!out.contains(locale)) out.push_back(locale);
        break;
    }
    return out;
}

PlayerLanguage::PlayerLanguage(const QStringList& languages) : previous_(installed_translator()) {
    (void)translations_.load(languages);
    if (!translations_.language().isEmpty()) install_translator(&translations_);
}

PlayerLanguage::~PlayerLanguage() {
    if (installed_translator() == &translations_) install_translator(previous_);
}

}  // namespace rf
