// Writes a starting corpus for fuzz_html into the folder given: one file per
// sample, a flag byte followed by markup using every tag the renderer knows.
#include "flagseeds.h"

int main(int argc, char** argv) {
  return fuzzsupport::WriteFlaggedSeeds(argc, argv, {
      "<B>bold</B> <I>it</I> <U>u</U> <S>s</S> <A HREF=\"x\">link</A><BR>next",
      "<FONT FACE=\"Liberation Serif\" COLOR=\"#FF0000\" BGCOLOR=\"clYellow\" SIZE=\"3\">f</FONT>",
      "<P ALIGN=\"RIGHT\" INDENT=\"8\" BGCOLOR=\"clAqua\">para</P><P ALIGN=CENTER>c</P>",
      "<UL><LI>one<BR><LI>two<UL><LI>deep</UL></UL><HR><IND X=\"40\">ind",
      "<IMG SRC=\"IDX:0\" WIDTH=\"20\" HEIGHT=\"10\" ALIGN=\"MIDDLE\"><IMG SRC=\"p\"><IMG SRC=\"SSYS:/\">",
      "<CONTROL TYPE=\"EDIT\" ID=\"a\" VALUE=\"v&lt;\" WIDTH=\"40\"><CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"TRUE\">",
      "<CONTROL TYPE=\"COMBO\" WIDTH=30><CONTROL TYPE=\"RADIO\"><CONTROL TYPE=\"BUTTON\" VALUE=\"Go\">",
      "<E>err</E><HI>hi</HI><SHAD>sh</SHAD><BLINK>bl</BLINK><SUB>2</SUB><SUP>3</SUP><R A=\"45\">r</R><Z>z</Z>",
      "&amp;lt; &lt;B&gt; &quot;&sect;&permil;&reg;&copy;&para;&trade;&euro;&nbsp; <#5> a\r\nb",
      "<BODY BGCOLOR=\"clNavy\" BACKGROUND=\"IDX:0\">text <unknown> <B <FONT SIZE=abc",
  });
}
