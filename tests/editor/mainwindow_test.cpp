// The main window at start and its interface languages.
#include <QCoreApplication>
#include <QLocale>
#include <QPlainTextEdit>

#include "controls/buttons/gradientbutton.h"
#include "controls/buttons/picturecheckbox.h"
#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "controls/pagecontrol/tabsheet.h"
#include "controls/panels/gradientpanel.h"
#include "editor/mainwindowtexts.h"
#include "grid/prostringgrid.h"
#include "listcore/unscramble.h"
#include "tests/editor/mainwindowfixture.h"

namespace editor::testing {
namespace {

using listcore::LanguageEnglish;
using listcore::LanguageGerman;
using listcore::LanguageGreek;
using listcore::LanguagePolish;

QString TextIn(MainText key, int language) { return Text(key, language, listcore::kUnscrambleKey); }

TEST_F(MainWindowTest, StartsWithNoListOpenAndImportDisabled) {
  EXPECT_FALSE(form->Zapisz1->Enabled());
  EXPECT_FALSE(form->PCOdbiornik1->Enabled());
  EXPECT_FALSE(form->Drukuj1->Enabled());
  EXPECT_FALSE(form->Import1->Enabled());
  EXPECT_TRUE(form->ransmisja1->Visible());
  EXPECT_TRUE(form->Oprogramie1->Visible());
  EXPECT_FALSE(form->pagecontrol1->isVisibleTo(form.get()));
  EXPECT_FALSE(form->pagecontrol1->isEnabled());
  EXPECT_FALSE(form->wersja->isVisibleTo(form.get()));
  EXPECT_FALSE(form->psz->isVisibleTo(form.get()));
  EXPECT_FALSE(form->TabSheet1->TabVisible());
  EXPECT_TRUE(form->sctv->Checked());
  EXPECT_FALSE(form->scrad->Checked());
  EXPECT_EQ(model.VersionText, "0.7");
  EXPECT_EQ(model.UnscrambleKey, "QWZHmt");
  // The test locale is neither of the four languages: English, no file name.
  EXPECT_EQ(model.UILanguage, LanguageEnglish);
  EXPECT_EQ(form->windowTitle(), " - 0.7" + TextIn(MainText::TitleText, LanguageEnglish));
}

TEST_F(MainWindowTest, GridsHaveTheirLookWidthsAndOptions) {
  using platform::ui::TGridOption;
  constexpr platform::ui::TColor kChannelBackground = 0xFFF4EA;
  struct Case {
    const char* name;
    grid::TProStringGrid* grid;
    std::vector<int> widths;  // visible columns
    int headerHeight;
    bool rowMoving;
  };
  const Case cases[] = {
      {"kan", form->kan, {45, 150, 42}, 21, true},    {"rad", form->rad, {45, 150, 42}, 21, true},
      {"kantt", form->kantt, {45, 149, 42}, 21, true}, {"radtt", form->radtt, {45, 150, 42}, 21, true},
      {"tp", form->tp, {40, 50, 33, 49, 39}, 30, false}, {"tpt", form->tpt, {70, 130}, 30, false},
      {"sate", form->sate, {35, 123, 44}, 30, false},  {"ulu", form->ulu, {40, 170}, 21, false},
      {"ulu1", form->ulu1, {40, 170}, 21, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid::TProStringGrid* g = c.grid;
    ASSERT_EQ(g->ColCount(), static_cast<int>(c.widths.size()));
    for (int col = 0; col < g->ColCount(); ++col) EXPECT_EQ(g->ColWidths(col), c.widths[static_cast<std::size_t>(col)]);
    EXPECT_EQ(g->RowHeights(0), c.headerHeight);
    EXPECT_EQ(g->DefaultRowHeight(), 21);
    EXPECT_EQ(g->FixedCols(), 1);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_TRUE(g->Options().Contains(TGridOption::goRowSelect));
    EXPECT_FALSE(g->Options().Contains(TGridOption::goRangeSelect));
    EXPECT_EQ(g->Options().Contains(TGridOption::goRowMoving), c.rowMoving);
    EXPECT_FALSE(g->DefaultDrawing());
    EXPECT_FALSE(g->EnableHTML());
    EXPECT_EQ(g->Look(), grid::TGridLook::glQuarn);
    EXPECT_EQ(g->Font().Name, "Times New Roman");
    EXPECT_EQ(g->Font().Size, 12);
    EXPECT_EQ(g->GridLineColor(), platform::ui::clTeal);
    EXPECT_EQ(g->SelectionColor(), 0xAAD5FFu);
    EXPECT_EQ(g->SelectionTextColor(), 0xFD5955u);
    if (c.rowMoving) {
      EXPECT_EQ(g->Color(), kChannelBackground);
    }
  }
  EXPECT_EQ(form->ulu->RowCount(), 17);
  EXPECT_EQ(form->ulu1->RowCount(), 17);
}

TEST_F(MainWindowTest, TheViewsFitTheScreenSideBySideAndMakeRoomForTheSearchPanel) {
  Open(WriteList("list.bin", listbuilder::SampleList(30)));
  form->show();
  EXPECT_LE(form->frameGeometry().width(), 1024);
  EXPECT_LE(form->frameGeometry().height(), 768 - 40);  // under a task bar
  auto placed = [&](QWidget* w) { return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()); };
  const std::vector<std::vector<QWidget*>> pages = {
      {form->pkants, form->kan, form->pkanrs, form->rad, form->MMJPanel7, form->tp, form->inf, form->MMJPanel1,
       form->sate, form->MMJPanel3, form->ulu},
      {form->pkantstt, form->kantt, form->pkanrstt, form->radtt, form->tpt, form->ulu1}};
  for (std::size_t page = 0; page < pages.size(); ++page) {
    form->pagecontrol1->SetActivePageIndex(static_cast<int>(page));
    QCoreApplication::processEvents();
    const QRect sheet = placed(page == 0 ? form->TabSheet1 : form->TabSheet2);
    for (std::size_t i = 0; i < pages[page].size(); ++i) {
      const QRect a = placed(pages[page][i]);
      EXPECT_FALSE(a.isEmpty()) << page << " " << i;
      EXPECT_TRUE(sheet.contains(a)) << page << " " << i;
      for (std::size_t j = i + 1; j < pages[page].size(); ++j)
        EXPECT_FALSE(a.intersects(placed(pages[page][j]))) << page << " " << i << " " << j;
    }
  }
  EXPECT_FALSE(placed(form->psz).intersects(placed(form->pagecontrol1)));
  form->psz->move(0, 0);  // the search panel on screen
  EXPECT_TRUE(placed(form->psz).isValid());
  EXPECT_GE(placed(form->pagecontrol1).top(), placed(form->psz).bottom());
  form->psz->move(0, -TForm1::kSearchPanelHeight);
  EXPECT_EQ(form->pagecontrol1->y(), 0);
}

TEST(MainWindowLocale, LanguageFollowsTheLocalesPrimaryLanguage) {
  struct Case {
    QLocale::Language locale;
    int language;
  };
  const Case cases[] = {{QLocale::French, LanguageEnglish}, {QLocale::Polish, LanguagePolish},
                        {QLocale::German, LanguageGerman}, {QLocale::Greek, LanguageGreek},
                        {QLocale::English, LanguageEnglish}};
  const QLocale saved;
  for (const Case& c : cases) {
    QLocale::setDefault(QLocale(c.locale));
    listcore::ListModel model;
    TForm1 form(model);
    EXPECT_EQ(model.UILanguage, c.language) << QLocale::languageToString(c.locale).toStdString();
    const std::array items = {form.Polski1, form.Angielski1, form.Grecki1, form.Niemiecki1};
    for (std::size_t i = 0; i < items.size(); ++i)
      EXPECT_EQ(items[i]->Checked(), static_cast<int>(i) + 1 == c.language);
  }
  QLocale::setDefault(saved);
}

TEST_F(MainWindowTest, ChoosingALanguageRecaptionsTheWindow) {
  struct Case {
    controls::promenus::TMenuItem* item;
    void (TForm1::*click)();
    int language;
  };
  const Case cases[] = {{form->Polski1, &TForm1::Polski1Click, LanguagePolish},
                        {form->Niemiecki1, &TForm1::Niemiecki1Click, LanguageGerman},
                        {form->Angielski1, &TForm1::Angielski1Click, LanguageEnglish}};
  for (const Case& c : cases) {
    (form.get()->*c.click)();
    EXPECT_EQ(model.UILanguage, c.language);
    for (auto* item : {form->Polski1, form->Angielski1, form->Grecki1, form->Niemiecki1})
      EXPECT_EQ(item->Checked(), item == c.item);
    EXPECT_EQ(form->plik1->Caption(), TextIn(MainText::MenuFile, c.language));
    EXPECT_EQ(form->Niemiecki1->Caption(), TextIn(MainText::MenuGerman, c.language));
    EXPECT_EQ(form->SwareCtl1->Caption(), TextIn(MainText::SearchButton, c.language));
    EXPECT_EQ(form->TabSheet2->Caption(), TextIn(MainText::TerrestrialTab, c.language));
    EXPECT_EQ(form->kan->Cells(1, 0), TextIn(MainText::ChannelNameHeader, c.language));
    EXPECT_EQ(form->sate->Cells(1, 0), TextIn(MainText::SatelliteNameHeader, c.language));
    EXPECT_EQ(form->pkanrstt->Caption(), TextIn(MainText::TerrRadioChannelsLabel, c.language) + " 0");
    EXPECT_EQ(form->windowTitle(), " - 0.7" + TextIn(MainText::TitleText, c.language));
  }
}

TEST_F(MainWindowTest, TheCheckedLanguageChangesNothing) {
  form->plik1->SetCaption("unchanged");
  form->Angielski1Click();
  EXPECT_EQ(form->plik1->Caption(), "unchanged");
  EXPECT_TRUE(form->Angielski1->Checked());
}

TEST_F(MainWindowTest, GreekNamesTheGermanItemAndDropsTheVersionFromTheCaption) {
  form->Grecki1Click();
  EXPECT_EQ(form->Niemiecki1->Caption(), QString::fromUtf8("Γερμανικά"));
  EXPECT_EQ(form->plik1->Caption(), TextIn(MainText::MenuFile, LanguageGreek));
  EXPECT_EQ(form->windowTitle(), " - " + TextIn(MainText::TitleText, LanguageGreek));
  EXPECT_EQ(form->pkants->Caption(), TextIn(MainText::TvChannelsLabel, LanguageGreek) + "V: 0");
}

TEST(MainWindowTexts, EveryTextIsWrittenInEveryLanguage) {
  for (int key = 0; key <= static_cast<int>(MainText::AboutLanguages); ++key)
    for (int language = LanguagePolish; language <= LanguageGerman; ++language) {
      const QString text = TextIn(static_cast<MainText>(key), language);
      EXPECT_FALSE(text.isEmpty()) << key << " " << language;
      EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << key << " " << language;
    }
  // The proper letters survive the scrambling.
  EXPECT_EQ(TextIn(MainText::ChannelNameHeader, LanguagePolish), QString::fromUtf8("Nazwa kanału"));
  EXPECT_EQ(TextIn(MainText::GroupNameHeader, LanguageGreek), QString::fromUtf8("Όνομα"));
}

TEST_F(MainWindowTest, AboutShowsOneBoxOfTheLanguagesLines) {
  struct Case {
    int language;
    const char* purpose;
  };
  // The English purpose line is the one kept under the About box's own key.
  const Case cases[] = {{LanguageEnglish, "Channel list editor for a digital satellite and terrestrial receiver."},
                        {LanguagePolish, "Edytor listy kanałów cyfrowego odbiornika satelitarnego i naziemnego."}};
  for (const Case& c : cases) {
    messages.clear();
    model.UILanguage = c.language;
    form->Oprogramie1Click();
    ASSERT_EQ(messages.size(), 1u);
    const QStringList lines = messages[0].split('\n');
    EXPECT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "Darevi 1.07");
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QString::fromUtf8(c.purpose));
  }
}

}  // namespace
}  // namespace editor::testing
