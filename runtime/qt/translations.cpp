#include "runtime/qt/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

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
    for (const QString& wanted : languages) {
        // "pt-BR" and "pt_BR.UTF-8" alike: the region, if any, then the language.
        QString name = wanted.section(u'.', 0, 0).section(u'@', 0, 0);
        name.replace(u'-', u'_');
        const QString language = name.section(u'_', 0, 0).toLower();
        if (const QString region = name.section(u'_', 1, 1); !region.isEmpty())
            name = language + u'_' + region.toUpper();
        if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix")) continue;
        if (language == QLatin1String("en")) return false;  // the game's own language
        for (const QString& candidate : {name, language}) {
            if (!QFile::exists(catalogue_path(candidate)) || !game_.load(catalogue_path(candidate))) continue;
            language_ = candidate;
            // Qt's own texts, where Qt has them in this language (a missing
            // file leaves Qt's English); QTranslator tries "qtbase_pt_BR",
            // then "qtbase_pt".
            (void)qt_.load(QStringLiteral("qtbase_") + candidate, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return true;
        }
    }
    return false;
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

QStringList desktop_languages() { return QLocale::system().uiLanguages(); }

PlayerLanguage::PlayerLanguage(const QStringList& languages) : previous_(installed_translator()) {
    if (translations_.load(languages)) install_translator(&translations_);
}

PlayerLanguage::~PlayerLanguage() {
    if (installed_translator() == &translations_) install_translator(previous_);
}

}  // namespace rf
