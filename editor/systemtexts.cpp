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
  const bool loaded = language == listcore::LanguageGreek
                          ? translator->load(QLatin1String(kGreekCatalogue))
                          : translator->load(QLatin1String(kQtCatalogue) + QLatin1String(LanguageCode(language)),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!loaded) return;
  QCoreApplication::installTranslator(translator.get());
  translator_ = std::move(translator);
}

QString SystemErrorText(int errorNumber, int language) {
  return QString::fromStdString(platform::SystemErrorText(errorNumber, LanguageCode(language)));
}

}  // namespace editor
