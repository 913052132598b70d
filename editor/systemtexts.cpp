#include "editor/systemtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <utility>

#include "listcore/listmodel.h"
#include "platform/locale/systemerror.h"

namespace editor {
namespace {

// The catalogue of Qt's widgets, dialogs and printing; the other modules'
// texts are not shown by the program.
constexpr const char* kQtCatalogue = "qtbase_";
// Qt has no Greek catalogue: the program's own is compiled into it.
constexpr const char* kGreekCatalogue = ":/translations/qtbase_el.qm";
// Qt's Polish catalogue lacks the texts of the print dialog's newer parts
// and the file dialog's file types: the program's own give those.
constexpr const char* kPolishAdditions = ":/translations/qtbase_pl_extra.qm";

// The ISO 639-1 code of interface language `language` (1..4).
const char* LanguageCode(int language) {
  switch (language) {
    case listcore::LanguagePolish: return "pl";
    case listcore::LanguageGreek: return "el";
    case listcore::LanguageGerman: return "de";
    default: return "en";
  }
}

}  // namespace

void QtTranslation::Apply(int language) {
  translators_.clear();
  if (language == listcore::LanguageEnglish) return;  // Qt's own texts are English
  if (language == listcore::LanguageGreek) {
    Install(QLatin1String(kGreekCatalogue));
    return;
  }
  // Qt asks the translator installed last first: the system's catalogue
  // gives every text it has, the additions only those it lacks.
  if (language == listcore::LanguagePolish) Install(QLatin1String(kPolishAdditions));
  Install(QLatin1String(kQtCatalogue) + QLatin1String(LanguageCode(language)),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void QtTranslation::Install(const QString& fileName, const QString& directory) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(fileName, directory)) return;
  QCoreApplication::installTranslator(translator.get());
  translators_.push_back(std::move(translator));
}

QString SystemErrorText(int errorNumber, int language) {
  return QString::fromStdString(platform::SystemErrorText(errorNumber, LanguageCode(language)));
}

}  // namespace editor
