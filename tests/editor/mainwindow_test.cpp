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

// Reads a main-window text as the program does, with the program's unscramble key.
QString TextIn(MainText key, int language) { return Text(key, language, listcore::kUnscrambleKey); }

// Checks the window just after construction, before any list is opened.
TEST_F(MainWindowTest, StartsWithNoListOpenAndImportDisabled) {
  EXPECT_FALSE(ui->Zapisz1->Enabled());
  EXPECT_FALSE(ui->PCOdbiornik1->Enabled());
  EXPECT_FALSE(ui->Drukuj1->Enabled());
  EXPECT_FALSE(ui->Import1->Enabled());
  EXPECT_TRUE(ui->ransmisja1->Visible());
  EXPECT_TRUE(ui->Oprogramie1->Visible());
  // isVisibleTo measures against the form, so these checks hold even though the form itself has
  // not been shown.
  EXPECT_FALSE(ui->pagecontrol1->isVisibleTo(form.get()));
  EXPECT_FALSE(ui->pagecontrol1->isEnabled());
  EXPECT_FALSE(ui->wersja->isVisibleTo(form.get()));
  EXPECT_FALSE(ui->psz->isVisibleTo(form.get()));
  EXPECT_FALSE(ui->TabSheet1->TabVisible());
  EXPECT_TRUE(ui->sctv->Checked());
  EXPECT_FALSE(ui->scrad->Checked());
  EXPECT_EQ(model.VersionText, "0.7");
  EXPECT_EQ(model.UnscrambleKey, "QWZHmt");
  // The test locale is neither of the four languages: English, no file name.
  EXPECT_EQ(model.UILanguage, LanguageEnglish);
  // The title is " - " followed by the version and then the language's title text.
  EXPECT_EQ(form->windowTitle(), " - 0.7" + TextIn(MainText::TitleText, LanguageEnglish));
}

TEST_F(MainWindowTest, GridsHaveTheirLookWidthsAndOptions) {
  using platform::ui::TGridOption;
  constexpr platform::ui::TColor kChannelBackground = 0xFFF4EA;
  struct Case {
    const char* name;
    grid::TProStringGrid* grid;
    // The widths include the fixed first column, so the vector also sets the expected column
    // count.
    std::vector<int> widths;  // visible columns
    int headerHeight;
    bool rowMoving;
  };
  const Case cases[] = {
      {"kan", ui->kan, {45, 150, 42}, 21, true},    {"rad", ui->rad, {45, 150, 42}, 21, true},
      {"kantt", ui->kantt, {45, 149, 42}, 21, true}, {"radtt", ui->radtt, {45, 150, 42}, 21, true},
      {"tp", ui->tp, {40, 50, 33, 49, 39}, 30, false}, {"tpt", ui->tpt, {70, 130}, 30, false},
      {"sate", ui->sate, {35, 123, 44}, 30, false},  {"ulu", ui->ulu, {40, 170}, 21, false},
      {"ulu1", ui->ulu1, {40, 170}, 21, false},
  };
  // The trace names the failing grid, and ASSERT_EQ leaves only this case if the column count is
  // wrong, before the widths are indexed.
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
    // Only the grids with row moving are the channel grids, and only their background colour is
    // checked.
    if (c.rowMoving) {
      EXPECT_EQ(g->Color(), kChannelBackground);
    }
  }
  // Both favourite grids have 17 rows, the fixed header row among them.
  EXPECT_EQ(ui->ulu->RowCount(), 17);
  EXPECT_EQ(ui->ulu1->RowCount(), 17);
}

TEST_F(MainWindowTest, TheViewsFitTheScreenSideBySideAndMakeRoomForTheSearchPanel) {
  // A sample list of 30 channels fills the grids, so the layout is checked with content.
  Open(WriteList("list.bin", listbuilder::SampleList(30)));
  form->show();
  // The outer frame must fit a 1024 by 768 screen.
  EXPECT_LE(form->frameGeometry().width(), 1024);
  EXPECT_LE(form->frameGeometry().height(), 768 - 40);  // under a task bar
  // Each rectangle is mapped into form coordinates, so widgets with different parents can be
  // compared.
  auto placed = [&](QWidget* w) { return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()); };
  const std::vector<std::vector<QWidget*>> pages = {
      {ui->pkants, ui->kan, ui->pkanrs, ui->rad, ui->MMJPanel7, ui->tp, ui->inf, ui->MMJPanel1,
       ui->sate, ui->MMJPanel3, ui->ulu},
      {ui->pkantstt, ui->kantt, ui->pkanrstt, ui->radtt, ui->tpt, ui->ulu1}};
  for (std::size_t page = 0; page < pages.size(); ++page) {
    // Each page is made active and events are processed so its layout is done before it is
    // measured.
    ui->pagecontrol1->SetActivePageIndex(static_cast<int>(page));
    QCoreApplication::processEvents();
    const QRect sheet = placed(page == 0 ? ui->TabSheet1 : ui->TabSheet2);
    for (std::size_t i = 0; i < pages[page].size(); ++i) {
      const QRect a = placed(pages[page][i]);
      EXPECT_FALSE(a.isEmpty()) << page << " " << i;
      EXPECT_TRUE(sheet.contains(a)) << page << " " << i;
      // j starts at i + 1, so each pair of widgets on a page is checked for overlap once.
      for (std::size_t j = i + 1; j < pages[page].size(); ++j)
        EXPECT_FALSE(a.intersects(placed(pages[page][j]))) << page << " " << i << " " << j;
    }
  }
  // At first the search panel lies outside the page control's area.
  EXPECT_FALSE(placed(ui->psz).intersects(placed(ui->pagecontrol1)));
  ui->psz->move(0, 0);  // the search panel on screen
  EXPECT_TRUE(placed(ui->psz).isValid());
  // QRect's bottom is its last pixel row, so pages that start on the next row pass.
  EXPECT_GE(placed(ui->pagecontrol1).top(), placed(ui->psz).bottom());
  // Moving the panel back out of sight must return the page control to the top of the window.
  ui->psz->move(0, -MainWindowComponents::kSearchPanelHeight);
  EXPECT_EQ(ui->pagecontrol1->y(), 0);
}

TEST(MainWindowLocale, LanguageFollowsTheLocalesPrimaryLanguage) {
  struct Case {
    QLocale::Language locale;
    int language;
  };
  const Case cases[] = {{QLocale::French, LanguageEnglish}, {QLocale::Polish, LanguagePolish},
                        {QLocale::German, LanguageGerman}, {QLocale::Greek, LanguageGreek},
                        {QLocale::English, LanguageEnglish}};
  // A default-constructed QLocale is the current default, kept so it can be restored after the
  // loop.
  const QLocale saved;
  for (const Case& c : cases) {
    // The default locale is set before the model and window are built, since the window picks the
    // language when it is built; French has no table and falls back to English.
    QLocale::setDefault(QLocale(c.locale));
    listcore::ListModel model;
    TForm1 form(model);
    EXPECT_EQ(model.UILanguage, c.language) << QLocale::languageToString(c.locale).toStdString();
    MainWindowComponents& window = form.ComponentsForTests();
    const std::array items = {window.Polski1, window.Angielski1, window.Grecki1, window.Niemiecki1};
    // Exactly one language item is checked, the one at index language - 1.
    for (std::size_t i = 0; i < items.size(); ++i)
      EXPECT_EQ(items[i]->Checked(), static_cast<int>(i) + 1 == c.language);
  }
  // Restoring the locale keeps this test from changing the default for later tests.
  QLocale::setDefault(saved);
}

TEST_F(MainWindowTest, ChoosingALanguageRecaptionsTheWindow) {
  struct Case {
    controls::styledmenus::TMenuItem* item;
    void (TForm1::*click)();
    int language;
  };
  const Case cases[] = {{ui->Polski1, &TForm1::Polski1Click, LanguagePolish},
                        {ui->Niemiecki1, &TForm1::Niemiecki1Click, LanguageGerman},
                        {ui->Angielski1, &TForm1::Angielski1Click, LanguageEnglish}};
  for (const Case& c : cases) {
    (form.get()->*c.click)();
    EXPECT_EQ(model.UILanguage, c.language);
    // Only the chosen item stays checked.
    for (auto* item : {ui->Polski1, ui->Angielski1, ui->Grecki1, ui->Niemiecki1})
      EXPECT_EQ(item->Checked(), item == c.item);
    EXPECT_EQ(ui->plik1->Caption(), TextIn(MainText::MenuFile, c.language));
    EXPECT_EQ(ui->Niemiecki1->Caption(), TextIn(MainText::MenuGerman, c.language));
    EXPECT_EQ(ui->SwareCtl1->Caption(), TextIn(MainText::SearchButton, c.language));
    EXPECT_EQ(ui->TabSheet2->Caption(), TextIn(MainText::TerrestrialTab, c.language));
    EXPECT_EQ(ui->kan->Cells(1, 0), TextIn(MainText::ChannelNameHeader, c.language));
    EXPECT_EQ(ui->sate->Cells(1, 0), TextIn(MainText::SatelliteNameHeader, c.language));
    // The count is 0 because no list is open.
    EXPECT_EQ(ui->pkanrstt->Caption(), TextIn(MainText::TerrRadioChannelsLabel, c.language) + " 0");
    EXPECT_EQ(form->windowTitle(), " - 0.7" + TextIn(MainText::TitleText, c.language));
  }
}

TEST_F(MainWindowTest, TheCheckedLanguageChangesNothing) {
  // The caption is set by hand so that any recaptioning would overwrite it.
  ui->plik1->SetCaption("unchanged");
  // English is already the checked language at start, so this click must leave the caption
  // untouched.
  form->Angielski1Click();
  EXPECT_EQ(ui->plik1->Caption(), "unchanged");
  EXPECT_TRUE(ui->Angielski1->Checked());
}

TEST_F(MainWindowTest, GreekNamesTheGermanItemAndDropsTheVersionFromTheCaption) {
  form->Grecki1Click();
  EXPECT_EQ(ui->Niemiecki1->Caption(), QString::fromUtf8("&Γερμανικά"));
  EXPECT_EQ(ui->plik1->Caption(), TextIn(MainText::MenuFile, LanguageGreek));
  // With Greek, nothing stands between " - " and the title text.
  EXPECT_EQ(form->windowTitle(), " - " + TextIn(MainText::TitleText, LanguageGreek));
  EXPECT_EQ(ui->pkants->Caption(), TextIn(MainText::TvChannelsLabel, LanguageGreek) + "V: 0");
}

TEST(MainWindowTexts, EveryTextIsWrittenInEveryLanguage) {
  // Keys 0 through AboutLanguages are read, so this check treats AboutLanguages as MainText's last
  // key.
  for (int key = 0; key <= static_cast<int>(MainText::AboutLanguages); ++key)
    for (int language = LanguagePolish; language <= LanguageGerman; ++language) {
      const QString text = TextIn(static_cast<MainText>(key), language);
      EXPECT_FALSE(text.isEmpty()) << key << " " << language;
      EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << key << " " << language;
    }
  // The proper letters survive the scrambling.
  EXPECT_EQ(TextIn(MainText::ChannelNameHeader, LanguagePolish), QString::fromUtf8("Nazwa kanału"));
  // The Greek letters must also read back whole from the scrambled table.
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
    // The language is set on the model directly, not through the menu, so only the About command's
    // own text is checked.
    model.UILanguage = c.language;
    form->Oprogramie1Click();
    // The About command must show exactly one message, collected by the fixture.
    ASSERT_EQ(messages.size(), 1u);
    const QStringList lines = messages[0].split('\n');
    // The message has 11 lines: a fixed heading, an empty line, then the purpose line in the
    // chosen language.
    EXPECT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], "Darevi 1.07");
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QString::fromUtf8(c.purpose));
  }
}

}  // namespace
}  // namespace editor::testing
