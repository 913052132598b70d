/*
 * Tests the grid's HTML markup helpers one function at a time, each against a table of inputs and
 * expected results. ReadHTMLTag sorts a tag by its name and reports where it ends, and
 * TagAttribute and TagNumber read the text inside it. Colours come from hex or from cl names.
 * Entities are decoded in two stages: DecodeEntities leaves lt, gt and nbsp to DecodeRunEntities.
 * The remaining tests cover StripHTML, reading and rewriting CONTROL tags, and turning line breaks
 * into BR tags.
 */
#include <gtest/gtest.h>

#include "grid/htmlmarkup.h"

namespace grid {
namespace {

using namespace platform::ui;

TEST(HTMLMarkup, RecognisesTagsByTheirFirstLetters) {
  using K = THTMLTagKind;
  const struct {
    const char* text;
    K kind;
    bool closing;
  } cases[] = {
      {"<B>", K::B, false},        {"<b>", K::B, false},          {"</B>", K::B, true},
      {"<BR>", K::BR, false},      {"<br/>", K::BR, false},       {"<BLINK>", K::BLINK, false},
      {"<BODY BGCOLOR=x>", K::BODY, false}, {"<I>", K::I, false}, {"<IMG SRC=a>", K::IMG, false},
      {"<IND X=4>", K::IND, false}, {"<SUB>", K::SUB, false},     {"</SUP>", K::SUP, true},
      {"<SHAD>", K::SHAD, false},  {"<S>", K::S, false},          {"<HI>", K::HI, false},
      {"<HR>", K::HR, false},      {"<UL>", K::UL, false},        {"<U>", K::U, false},
      {"<LI>", K::LI, false},      {"<FONT SIZE=2>", K::FONT, false}, {"<CONTROL>", K::CONTROL, false},
      {"<P ALIGN=right>", K::P, false}, {"<A HREF=\"x\">", K::A, false}, {"<R A=90>", K::R, false},
      {"<Z>", K::Z, false},        {"<E>", K::E, false},          {"<TABLE>", K::Unknown, false},
      {"<BX>", K::Unknown, false}, {"<>", K::Unknown, false},     {"< B>", K::Unknown, false},
  };
  // The text after each tag is "rest", so end must point just past the closing '>'. Names match in
  // either case. Names outside the known set, an empty tag and a space after '<' all still read,
  // as Unknown.
  for (const auto& c : cases) {
    THTMLTag tag;
    qsizetype end = 0;
    const QString text = QString(c.text) + "rest";
    ASSERT_TRUE(ReadHTMLTag(text, 0, tag, end)) << c.text;
    EXPECT_EQ(tag.Kind, c.kind) << c.text;
    EXPECT_EQ(tag.Closing, c.closing) << c.text;
    EXPECT_EQ(text.mid(end), "rest") << c.text;
  }
  THTMLTag tag;
  qsizetype end = 0;
  // Without a '>' no tag is read at all.
  EXPECT_FALSE(ReadHTMLTag("<B no end", 0, tag, end));
}

TEST(HTMLMarkup, ReadsAttributesQuotedOrNot) {
  const QString tag = R"(FONT BGCOLOR="clRed" color=#00FF00 FACE="Liberation Serif" SIZE = 3)";
  // Attribute names match whole and in either case. Values may be quoted or bare, and spaces may
  // stand around '='. A missing attribute gives "", a non-numeric number gives 0, and an unclosed
  // quote runs to the end of the text.
  EXPECT_EQ(TagAttribute(tag, "COLOR"), "#00FF00");  // not the end of BGCOLOR
  EXPECT_EQ(TagAttribute(tag, "bgcolor"), "clRed");
  EXPECT_EQ(TagAttribute(tag, "FACE"), "Liberation Serif");
  EXPECT_EQ(TagNumber(tag, "SIZE"), 3);
  EXPECT_EQ(TagAttribute(tag, "ALIGN"), "");
  EXPECT_EQ(TagNumber("IMG WIDTH=abc", "WIDTH"), 0);
  EXPECT_EQ(TagAttribute("IMG SRC=FILE:///tmp/a.png", "SRC"), "FILE:///tmp/a.png");
  EXPECT_EQ(TagAttribute("A HREF=\"unterminated", "HREF"), "unterminated");
}

TEST(HTMLMarkup, ColoursByNameAndByNumber) {
  const struct {
    const char* value;
    TColor color;
  } cases[] = {
      {"#FF0000", 0x0000FF},  // red, stored with red in the low byte
      {"#00ff80", 0x80FF00},
      {"#123", clBlack},
      {"#GG0000", clBlack},
      {"clRed", clRed},
      {"CLNAVY", 0x800000},
      {"clGreen", 0x008000},
      {"clLime", 0x00FF00},
      {"clMaroon", 0x000080},
      {"clTeal", 0x808000},
      {"clBackground", 0xFF000001},
      {"clHighlight", 0xFF00000D},
      {"clInfoBk", 0xFF000018},
      {"clScrollBar", clBlack},  // not one of the names
      {"tomato", clBlack},
      {"", clBlack},
  };
  // Hex needs all six digits: a short value or bad digits falls back to clBlack. Names match in
  // any case, and unknown names and the empty string also fall back to clBlack.
  for (const auto& c : cases) EXPECT_EQ(ColorFromValue(c.value), c.color) << c.value;
  EXPECT_EQ(ColorFromHex("#0000FF"), clBlue);
  EXPECT_EQ(ColorFromName("clwhite"), clWhite);
}

TEST(HTMLMarkup, DecodesEntitiesInOneLeftToRightPass) {
  const struct {
    const char* text;
    const char16_t* decoded;
  } cases[] = {
      {"a &amp; b", u"a && b"},
      {"&AMP;", u"&&"},
      {"&amp;lt;", u"&&lt;"},
      {"&amp;amp;amp;", u"&&amp;amp;"},
      {"&quot;x&quot;", u"\"x\""},
      {"&sect;&permil;&reg;&copy;&para;&trade;&euro;", u"\u00A7\u2030\u00AE\u00A9\u00B6\u2122\u20AC"},
      {"&lt;B&gt;&nbsp;", u"&lt;B&gt;&nbsp;"},  // left for the runs
      {"&unknown; & &", u"&unknown; & &"},
  };
  // A single pass means "&amp;lt;" becomes "&&lt;" and is not decoded again. Each &amp; turns into
  // "&&", a doubled ampersand. Unknown entities and bare ampersands stay as they are.
  for (const auto& c : cases) EXPECT_EQ(DecodeEntities(c.text), QString::fromUtf16(c.decoded)) << c.text;

  const struct {
    const char* run;
    const char* decoded;
  } runs[] = {
      {"&lt;B&gt;", "<B>"},
      {"&LT;&Gt;", "<>"},
      {"a&nbsp;b", "a b"},
      {"&&lt;", "&&lt;"},  // an escaped ampersand starts no entity
      {"x&", "x&"},
  };
  // These three entities match in any case. A doubled ampersand is read as one escaped character,
  // so the "&lt;" after it stays text.
  for (const auto& c : runs) EXPECT_EQ(DecodeRunEntities(c.run), c.decoded) << c.run;
  EXPECT_EQ(EscapeAngles("<a>"), "&lt;a&gt;");
}

TEST(HTMLMarkup, StripsTags) {
  const struct {
    const char* html;
    const char* plain;
  } cases[] = {
      {"a<br>b", "a\r\nb"},
      {"a<HR>b<Br>", "a\r\nb\r\n"},
      {"<B>bold</B> &amp; <FONT COLOR=clRed>red</FONT>", "bold &amp; red"},
      {"a<b", "a<b"},
      {"x<B>y<unclosed", "xy<unclosed"},
      {"<<B>>", ">"},
      {"", ""},
  };
  // BR and HR become CR LF, and every other tag is dropped, while entities are left alone. A '<'
  // with no '>' after it stays as text. "<<B>>" loses the tag from the first '<' to the first '>'
  // and keeps the last '>'.
  for (const auto& c : cases) EXPECT_EQ(StripHTML(c.html), c.plain) << c.html;
}

TEST(HTMLMarkup, ReadsAndRewritesControlTags) {
  QString type, id, value;
  int width = -1;
  // The type comes back upper-cased, the value entity-decoded and the width as a number.
  ParseControlTag(R"(<CONTROL TYPE="edit" ID="e1" WIDTH="60" VALUE="a &lt;b&gt;">)", type, id, width, value);
  EXPECT_EQ(type, "EDIT");
  EXPECT_EQ(id, "e1");
  EXPECT_EQ(width, 60);
  EXPECT_EQ(value, "a <b>");

  QString html = R"(Name: <control type="EDIT" id="e1" width="60" value="old"> and <CONTROL TYPE="CHECK" ID="c1" VALUE="FALSE" WIDTH="20">!)";
  // Only the tag with that ID is rewritten, in capitals, in ID, VALUE, WIDTH, TYPE order, with its
  // angle brackets escaped. An ID that is not there, or a tag with no closing '>', leaves the text
  // untouched.
  SetHTMLControlValue(html, "c1", "TRUE");
  EXPECT_EQ(html, R"(Name: <control type="EDIT" id="e1" width="60" value="old"> and <CONTROL ID="c1" VALUE="TRUE" WIDTH="20" TYPE="CHECK">!)");
  SetHTMLControlValue(html, "e1", "<new>");
  EXPECT_TRUE(html.startsWith(R"(Name: <CONTROL ID="e1" VALUE="&lt;new&gt;" WIDTH="60" TYPE="EDIT"> and)"));
  const QString before = html;
  SetHTMLControlValue(html, "nosuch", "x");
  EXPECT_EQ(html, before);
  QString cut = "<CONTROL ID=\"a\"";
  SetHTMLControlValue(cut, "a", "x");
  EXPECT_EQ(cut, "<CONTROL ID=\"a\"");
}

TEST(HTMLMarkup, TurnsLineBreaksIntoBreakTags) {
  // With true, both CR LF and a lone CR become <BR> and a lone LF is dropped. With false, CR LF
  // becomes CR and a lone LF is dropped.
  EXPECT_EQ(LineBreaksToBR("a\r\nb\nc\rd", true), "a<BR>bc<BR>d");
  EXPECT_EQ(LineBreaksToBR("a\r\nb\n", false), "a\rb");
}

}  // namespace
}  // namespace grid
