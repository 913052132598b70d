// The print command of the main window: the program object's print dialog,
// run over the lists the window shows, printed into PDF files and read back.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "controls/menus/menuitem.h"
#include "editor/program.h"
#include "platform/print/printsetupdialog.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/modalrun.h"
#include "tests/support/listbuilder.h"
#include "tests/support/pdfprobe.h"

namespace editor {
namespace {

class PrintCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    platform::ui::SetMessageBoxHook(
        [this](platform::ui::MessageKind, const QString&, const QString& text) { messages_ << text; });
    platform::ui::TFileDialog::SetExecuteHook([this](platform::ui::TFileDialog& dialog) {
      dialog.FileName = listPath_;
      return !listPath_.isEmpty();
    });
    platform::print::SetPrinterSetupHook([this](platform::print::TPrinter& printer) {
      printer.Device().setPageSize(QPageSize(QPageSize::A4));
      printer.SetOutputFile(PdfPath());
      return true;
    });
    // The user ticks the lists of the case and presses the dialog's print
    // button, or its close button when none is named.
    platform::ui::SetShowModalHook([this](QDialog& dialog) {
      shown_.push_back(&dialog);
      dialog.show();
      dialog.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
      satelliteBoxCaption_ = program_->Drukowanie().zsat->Caption();
      TDrukowanie& print = program_->Drukowanie();
      print.ztv->SetChecked(lists_.contains(QStringLiteral("tv")));
      print.zrad->SetChecked(lists_.contains(QStringLiteral("radio")));
      print.zsat->SetChecked(false);
      print.ztra->SetChecked(false);
      QTest::mouseClick(lists_.isEmpty() ? print.SwareCtl1 : print.uok, Qt::LeftButton);
      // A button that closes the dialog ends the modal run with its result.
      answers_.push_back(dialog.isVisible() ? -1 : dialog.result());
      dialog.hide();
      return answers_.back();
    });
    program_ = std::make_unique<Program>();
  }

  void TearDown() override {
    program_.reset();
    platform::ui::SetShowModalHook({});
    platform::print::SetPrinterSetupHook({});
    platform::ui::TFileDialog::SetExecuteHook({});
    platform::ui::SetMessageBoxHook({});
  }

  QString PdfPath() const { return dir_.filePath(QStringLiteral("print.pdf")); }

  // Opens a list of `channels` channels (every third a radio channel) through the window.
  void OpenList(int channels) {
    listPath_ = dir_.filePath(QStringLiteral("lista.bin"));
    listbuilder::WriteFile(listPath_.toStdString(), listbuilder::Build(listbuilder::SampleList(channels)).file);
    program_->Form1().Otworz1Click();
    ASSERT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
  }

  // The names column of a channel grid, sorted.
  static QStringList NamesShown(grid::TProStringGrid& grid) {
    QStringList names;
    for (int row = 1; row < grid.RowCount(); ++row)
      if (!grid.Cells(1, row).isEmpty()) names << grid.Cells(1, row);
    names.sort();
    return names;
  }

  // Every channel name printed in the job, sorted.
  static QStringList NamesPrinted(const testsupport::PdfProbe& pdf) {
    static const QRegularExpression name(QStringLiteral("\\b(?:Kanal|Radio) \\d+\\b"));
    QStringList names;
    for (const QString& page : pdf.pageTexts)
      for (const QRegularExpressionMatch& match : name.globalMatch(page)) names << match.captured();
    names.sort();
    return names;
  }

  QTemporaryDir dir_;
  std::unique_ptr<Program> program_;
  QString listPath_;
  QStringList lists_;
  QStringList messages_;
  QList<QDialog*> shown_;
  QList<int> answers_;  // the modal runs' results; -1 while the dialog stayed open
  QString satelliteBoxCaption_;
};

TEST_F(PrintCommand, PrintIsOfferedOnlyOnceAListIsShown) {
  TForm1& form = program_->Form1();
  MainWindowComponents& window = form.ComponentsForTests();
  EXPECT_FALSE(window.Drukuj1->Enabled());

  listPath_.clear();  // a cancelled open leaves nothing to print
  form.Otworz1Click();
  EXPECT_FALSE(window.Drukuj1->Enabled());
  messages_.clear();

  OpenList(20);
  EXPECT_TRUE(window.Drukuj1->Enabled());
}

TEST_F(PrintCommand, EachChosenChannelListPrintsExactlyTheNamesItsGridShows) {
  struct Case {
    const char* list;
    grid::TProStringGrid* MainWindowComponents::*grid;
  };
  // 300 channels: 200 TV channels on one page, 100 radio channels.
  OpenList(300);
  MainWindowComponents& window = program_->Form1().ComponentsForTests();
  for (const Case& c : {Case{"tv", &MainWindowComponents::kan}, Case{"radio", &MainWindowComponents::rad}}) {
    SCOPED_TRACE(c.list);
    QFile::remove(PdfPath());
    shown_.clear();
    answers_.clear();
    lists_ = {QString::fromLatin1(c.list)};

    window.Drukuj1->Click();

    ASSERT_EQ(shown_.size(), 1);
    EXPECT_EQ(shown_.front(), &program_->Drukowanie());
    EXPECT_EQ(answers_, QList<int>{QDialog::Accepted});  // the dialog closes after printing
    EXPECT_EQ(satelliteBoxCaption_, window.MMJPanel1->Caption());
    const testsupport::PdfProbe pdf = testsupport::ReadPdf(PdfPath());
    ASSERT_GT(pdf.pages, 0);
    const QStringList shown = NamesShown(*(window.*c.grid));
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(NamesPrinted(pdf), shown);
    EXPECT_TRUE(pdf.pageTexts.front().contains(QStringLiteral("lista.bin")));  // the title names the list
  }
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(PrintCommand, ALongTvListPrintsEveryChannelOverSeveralPages) {
  // 400 channels give 266 TV channels: one full page of 252 and a second one.
  OpenList(400);
  lists_ = {QStringLiteral("tv")};
  program_->Form1().ComponentsForTests().Drukuj1->Click();

  const testsupport::PdfProbe pdf = testsupport::ReadPdf(PdfPath());
  EXPECT_EQ(pdf.pages, 2);
  EXPECT_EQ(NamesPrinted(pdf), NamesShown(*program_->Form1().ComponentsForTests().kan));
}

TEST_F(PrintCommand, ClosingTheDialogPrintsNothing) {
  OpenList(20);
  lists_.clear();
  program_->Form1().ComponentsForTests().Drukuj1->Click();

  ASSERT_EQ(shown_.size(), 1);
  EXPECT_EQ(answers_, QList<int>{QDialog::Rejected});
  EXPECT_FALSE(QFile::exists(PdfPath()));
}

}  // namespace
}  // namespace editor
