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
  translator_.reset();
  if (language == listcore::LanguageEnglish) return;  // Qt's own texts are English
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLatin1String(kQtCatalogue) + QLatin1String(LanguageCode(language)),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;
  QCoreApplication::installTranslator(translator.get());
  translator_ = std::move(translator);
}

QString SystemErrorText(int errorNumber, int language) {
  return QString::fromStdString(platform::SystemErrorText(errorNumber, LanguageCode(language)));
}

}  // namespace editor
