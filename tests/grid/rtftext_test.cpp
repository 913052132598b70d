/*
 * Checks the RTF reader in both of its forms, RtfToPlainText for text only and ReadRtf into a
 * QTextDocument with character formatting, and checks the writer WriteRtf by reading its output
 * back. The cases cover escapes, code pages, Unicode with its fallback characters, skipped groups,
 * nested formatting groups and malformed input. FormatAt reads the format of one character of a
 * read document.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <vector>

#include "grid/rtfreader.h"
#include "grid/rtfwriter.h"

namespace grid {
namespace {

// The formatting of the character at `pos` of the document's plain text.
QTextCharFormat FormatAt(QTextDocument& document, int pos) {
  QTextCursor cursor(&document);
  // A QTextCursor reports the format of the character before it, so the cursor is placed one after
  // the character asked for.
  cursor.setPosition(pos + 1);
  return cursor.charFormat();
}

TEST(RtfReader, TextOfEveryEscapeAndControlWord) {
  struct Case {
    const char* name;
    QString rtf;
    QString text;
  };
  // \par and \line become CR LF, but a \par that ends the text adds nothing.
  const std::vector<Case> cases = {
      {"paragraphs, the last mark ends the text", R"({\rtf1\ansi one\par two\par})", "one\r\ntwo"},
      {"an empty paragraph in between", R"({\rtf1 a\par\par b})", "a\r\n\r\nb"},
      {"line break and tab", R"({\rtf1 a\line b\tab c})", "a\r\nb\tc"},
      {"escaped specials", R"({\rtf1 \{x\} \\ y})", "{x} \\ y"},
      {"Western bytes", R"({\rtf1\ansi \'e9\'80\'41})", QString::fromUtf8("é€A")},
      {"Central European bytes", R"({\rtf1\ansi\ansicpg1250 \'b9\'9c\'b3})", QString::fromUtf8("ąśł")},
      {"Unicode with one fallback", R"({\rtf1 \u322?x})", QString::fromUtf8("łx")},
      {"Unicode negative and two fallback bytes", R"({\rtf1\uc2 \u-3913\'88\'b3 z})",
       QString(QChar(0xF0B7)) + " z"},
      {"Unicode without fallback", R"({\rtf1\uc0 \u8364\u8364})", QString::fromUtf8("€€")},
      {"fallback of a group ends with it", R"({\rtf1 {\u322}ab})", QString::fromUtf8("łab")},
      {"skipped tables and starred groups",
       R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\*\generator W;}{\info{\title T}}text})", "text"},
      {"field result shown, instruction skipped",
       R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link"},
      {"binary data is skipped", "{\\rtf1 a\\bin3 {}}b}", "ab"},
      {"named characters", R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote\~})",
       QString::fromUtf8("—–•‘’“”") + QChar(0x00A0)},
      {"raw line ends are not text", "{\\rtf1 a\r\nb}", "ab"},
      {"unknown words show nothing", R"({\rtf1 \foo12 \bar a})", "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(RtfToPlainText(c.rtf), c.text) << c.name;
}

TEST(RtfReader, BoldItalicUnderlineAndSizeFollowTheGroups) {
  QTextDocument document;
  ReadRtf(R"({\rtf1 n{\b b{\i bi}}{\ul u\ulnone n}\fs40 L\plain p})", document);
  ASSERT_EQ(document.toPlainText(), "nbbiunLp");
  EXPECT_FALSE(FormatAt(document, 0).fontWeight() >= QFont::Bold);
  EXPECT_TRUE(FormatAt(document, 1).fontWeight() >= QFont::Bold);
  EXPECT_TRUE(FormatAt(document, 2).fontWeight() >= QFont::Bold && FormatAt(document, 2).fontItalic());
  EXPECT_FALSE(FormatAt(document, 4).fontItalic()) << "a closed group takes its formatting with it";
  EXPECT_TRUE(FormatAt(document, 4).fontUnderline());
  EXPECT_FALSE(FormatAt(document, 5).fontUnderline());
  // \fs40 is 40 half points, so the size is 20 pt.
  EXPECT_EQ(FormatAt(document, 6).fontPointSize(), 20.0) << "half points";
  // A point size of 0 means the format has no size set.
  EXPECT_EQ(FormatAt(document, 7).fontPointSize(), 0.0) << "\\plain drops the size";
}

TEST(RtfReader, MalformedInputReadsAsFarAsItMakesSense) {
  const std::vector<QString> inputs = {
      "", "{", "}}}}", "{\\", "\\", "{\\rtf1 \\'", "{\\rtf1 \\'4", "{\\u", "{\\u-", "{\\fs99999999999999999 x",
      "{\\bin99999999 x", "{\\uc99 \\u65 abc", QString(5000, '{') + "deep" + QString(10, '}'),
  };
  // Only the return of ReadRtf on each input is checked. The inputs end inside escapes, overflow
  // numbers, ask for far more binary or fallback bytes than follow, or nest 5000 groups.
  for (const QString& input : inputs) {
    QTextDocument document;
    ReadRtf(input, document);
    SUCCEED();
  }
  EXPECT_EQ(RtfToPlainText("plain words"), "plain words") << "text without a header is still text";
  EXPECT_EQ(RtfToPlainText(QString(5000, '{') + "deep"), "deep");
  EXPECT_EQ(RtfToPlainText("{\\rtf1 a\x01\x02" + QString(QChar(0x2029)) + "b}"), "ab")
      << "characters a document would read as structure are dropped";
}

TEST(RtfWriter, WhatItWritesReadsBackTheSame) {
  QTextDocument document;
  QFont font("Liberation Serif");
  font.setPointSize(10);
  document.setDefaultFont(font);
  // The default font is Liberation Serif at 10 pt, so the writer must name it and write \fs20.
  ReadRtf(QString::fromUtf8(R"({\rtf1 plain {\b bold} {\i it} {\ul u} {\fs36 big} ł€ {x}\\ a\tab b\line c\par second\par\par})"),
          document);
  const QString rtf = WriteRtf(document);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << rtf.toStdString();
  EXPECT_TRUE(rtf.contains("Liberation Serif;")) << "the default font is named";
  EXPECT_TRUE(rtf.contains("\\fs20")) << "its size in half points";
  // Every character must be below 0x80, so ł and € are only found in escaped form.
  for (const QChar c : rtf) EXPECT_LT(c.unicode(), 0x80) << "RTF is ASCII text";

  QTextDocument again;
  ReadRtf(rtf, again);
  EXPECT_EQ(DocumentPlainText(again), DocumentPlainText(document));
  EXPECT_EQ(DocumentPlainText(again), QString::fromUtf8("plain bold it u big ł€ x\\ a\tb\r\nc\r\nsecond\r\n"));
  // Positions 6, 11, 14 and 16 are the first letters of "bold", "it", "u" and "big".
  for (int pos : {6, 11, 14, 16}) {
    const QTextCharFormat before = FormatAt(document, pos), after = FormatAt(again, pos);
    EXPECT_EQ(before.fontWeight() >= QFont::Bold, after.fontWeight() >= QFont::Bold) << pos;
    EXPECT_EQ(before.fontItalic(), after.fontItalic()) << pos;
    EXPECT_EQ(before.fontUnderline(), after.fontUnderline()) << pos;
  }
  // Position 18 is the last letter of "big", written at \fs36, so it reads back as 18 pt.
  EXPECT_EQ(FormatAt(again, 18).fontPointSize(), 18.0);
}

}  // namespace
}  // namespace grid
