// Every picture the programs load lies in the sample folders the build lays out, decodes, has the
// design size of the control that shows it, and, on a button or icon, holds a sign (more than
// one colour). The table lists each path as the programs' code composes it, with the window and
// control that loads it.
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>
#include <cctype>
#include <string>

#include "platform/files/paths.h"

namespace {

namespace files = platform::files;

// Which sample tree a case belongs to. The value picks the root folder in both tests and the
// prefix of the test name, and it goes into the key of the folder check as a number: Lumeno 0,
// Didede 1. The conditionals below ask only for Lumeno and treat anything else as Didede, so a
// third program would need each of them extended, and the program list in the folder test as well.
enum class Program { Lumeno, Didede };

// What a picture must show: a sign (a button, an icon, a mark) holds more than one colour; a
// plain piece (a frame tile, a background, a tab face) only has to decode.
enum class Look { Sign, Plain };

// One row of kPictures and the parameter of one test. Rows are brace lists without field names, so
// the order of the fields is the order of the columns. Swapping two fields of the same type, such
// as width and height, still compiles but changes the meaning of the rows. The strings are
// pointers to literals, so a copied row owns nothing and stays valid for the whole run.
struct PictureCase {
    Program program;
    // UTF-8, written as a program path with a leading backslash. It is not unique by itself:
    // "\Bitmap\option_0.bmp" is listed once for each program, so a lookup has to use program and
    // path together. Upper and lower case count, because the folder check compares this text
    // exactly with the name on disk.
    const char* path;
    // A zero here switches off the whole size check, height included. The two lumeno option
    // pictures use it; they must still exist, decode and hold more than one colour.
    int width;  // pixels; 0 where no design size is given
    // Pixels like the width, and looked at only when the width is above zero.
    int height;
    // Decides only whether the colours are examined; the checks of existence, format, decoding and
    // size are the same for both kinds.
    Look look;
    // Words for the failure message. No check depends on them, so they have to be kept true by
    // hand when a control takes another picture.
    const char* loadedBy;
};

// Pixels of a design size in twips at 96 dpi.
constexpr int px(int twips) {
    // An inch has 1440 twips, so at 96 pixels to the inch one pixel is 15 twips: px(285) is 19 and
    // px(6015) is 401. The integer division drops the remainder: px(5335) is 355, although 5335 /
    // 15 is about 355.67, and a picture 356 pixels wide would fail that row. Pictures therefore
    // have to be drawn to the rounded-down size.
    return twips / 15;
}

// L and D are the first column of the table and decide under which root the path is looked up. The
// same path under both letters means two separate files: option_0.bmp has no given size for L and
// must be 16 by 16 for D.
constexpr Program L = Program::Lumeno;
constexpr Program D = Program::Didede;
// S and P are the column before the last. Turning a row from S to P drops its colour test, after
// which a blank picture of the right size passes, so P belongs to pieces that may rightly be one
// flat colour.
constexpr Look S = Look::Sign;
constexpr Look P = Look::Plain;

// clang-format off
const PictureCase kPictures[] = {
    // lumeno: pictures its code names.
    {L, "\\Bitmap\\checked.bmp", px(300), px(300), S, "Form1 Image1-4, Form8 Image2 (on)"},
    {L, "\\Bitmap\\unchecked.bmp", px(300), px(300), S, "Form1 Image1-4, Form8 Image2 (off)"},
    {L, "\\Bitmap\\o.bmp", 78, 27, S, "Form7 Image1(i), Form20 Image1(i) (tab)"},
    {L, "\\Bitmap\\t.bmp", 78, 27, S, "Form7 Image1(i), Form20 Image1(i) (chosen tab)"},
    {L, "\\Bitmap\\check_0.bmp", px(240), px(240), S, "Form2 Image4 (Chinese line off)"},
    {L, "\\Bitmap\\check_1.bmp", px(240), px(240), S, "Form2 Image4 (Chinese line on)"},
    {L, "\\Bitmap\\option_0.bmp", 0, 0, S, "Form2 Image1(i) (layout)"},
    {L, "\\Bitmap\\option_1.bmp", 0, 0, S, "Form2 Image1(i) (chosen layout)"},
    {L, "\\Bitmap\\pron.bmp", 540, 450, S, "Form19 (the chart)"},
    // lumeno: the windows' design pictures.
    {L, "\\Bitmap\\Form4\\Form4.jpg", px(6015), px(3675), P, "Form4 background"},
    {L, "\\Bitmap\\Form4\\Command13.bmp", px(285), px(285), S, "Form4 help button"},
    {L, "\\Bitmap\\Form4\\Image1.bmp", px(240), px(240), S, "Form4 help panel close"},
    {L, "\\Bitmap\\Form4\\Image2.bmp", px(240), px(240), S, "Form4 hint icon"},
    {L, "\\Bitmap\\Form6\\Form6.jpg", 800, 600, P, "Form6 background"},
    {L, "\\Bitmap\\Form6\\Command7_0.bmp", px(285), px(285), S, "Form6 exit"},
    {L, "\\Bitmap\\Form6\\Command7_1.bmp", px(285), px(285), S, "Form6 minimise"},
    {L, "\\Bitmap\\Form6\\Command7_2.bmp", px(285), px(285), S, "Form6 second exit"},
    {L, "\\Bitmap\\Form6\\Picture2.jpg", px(3255), px(3600), P, "Form6 options panel"},
    {L, "\\Bitmap\\Form6\\Command16.bmp", px(285), px(285), S, "Form6 options panel close"},
    {L, "\\Bitmap\\Form7\\Form7.jpg", 800, 600, P, "Form7 background"},
    {L, "\\Bitmap\\Form7\\Command7_0.bmp", px(285), px(285), S, "Form7 close"},
    {L, "\\Bitmap\\Form7\\Command7_1.bmp", px(285), px(285), S, "Form7 minimise"},
    {L, "\\Bitmap\\Form7\\Command3.bmp", px(285), px(285), S, "Form7 cancel"},
    {L, "\\Bitmap\\Form11\\Form11.jpg", 800, 600, P, "Form11 background"},
    {L, "\\Bitmap\\Form11\\Command7_0.bmp", px(285), px(285), S, "Form11 close"},
    {L, "\\Bitmap\\Form11\\Command7_1.bmp", px(285), px(285), S, "Form11 minimise"},
    {L, "\\Bitmap\\Form11\\Command12.bmp", px(240), px(240), S, "Form11 tips"},
    {L, "\\Bitmap\\Form10\\Form10.jpg", px(5010), px(3330), P, "Form10 background"},
    {L, "\\Bitmap\\Form10\\Command5.bmp", px(285), px(285), S, "Form10 close"},
    {L, "\\Bitmap\\Form17\\Form17.jpg", px(5340), px(3330), P, "Form17 background"},
    {L, "\\Bitmap\\Form1\\Form1.jpg", 800, 600, P, "Form1 background"},
    {L, "\\Bitmap\\Form1\\Command7_0.bmp", px(285), px(285), S, "Form1 close"},
    {L, "\\Bitmap\\Form1\\Command7_1.bmp", px(285), px(285), S, "Form1 minimise"},
    {L, "\\Bitmap\\Form1\\Command13.bmp", px(255), px(255), S, "Form1 settings menu"},
    {L, "\\Bitmap\\Form1\\Command12.bmp", px(240), px(240), S, "Form1 tips"},
    {L, "\\Bitmap\\Form1\\Command17.bmp", px(450), px(450), S, "Form1 A-B"},
    {L, "\\Bitmap\\Form1\\Command5.bmp", px(225), px(270), S, "Form1 count up"},
    {L, "\\Bitmap\\Form1\\Command8.bmp", px(225), px(270), S, "Form1 count down"},
    {L, "\\Bitmap\\Form1\\Command10.bmp", px(225), px(270), S, "Form1 pause up"},
    {L, "\\Bitmap\\Form1\\Command9.bmp", px(225), px(270), S, "Form1 pause down"},
    {L, "\\Bitmap\\Form1\\Image5.bmp", px(195), px(195), S, "Form1 hint icon"},
    {L, "\\Bitmap\\Form1\\Picture5.jpg", px(5335), px(3335), P, "Form1 recording panel"},
    {L, "\\Bitmap\\Form1\\Command11.bmp", px(285), px(285), S, "Form1 recording panel close"},
    {L, "\\Bitmap\\Form1\\Picture8.jpg", px(7815), px(5250), P, "Form1 editor panel"},
    {L, "\\Bitmap\\Form1\\ChangeCommand.bmp", px(285), px(285), S, "Form1 editor panel close"},
    {L, "\\Bitmap\\Form1\\Command4.ico", 16, 16, S, "Form1 play (beside \"朗读\")"},
    {L, "\\Bitmap\\Form1\\Command2.ico", 16, 16, S, "Form1 previous (beside \"上一句\")"},
    {L, "\\Bitmap\\Form1\\Command1.ico", 16, 16, S, "Form1 next (beside \"下一句\")"},
    {L, "\\Bitmap\\Form1\\Command18_0.ico", 16, 16, S, "Form1 record (beside \"录音\")"},
    {L, "\\Bitmap\\Form1\\Command18_1.ico", 16, 16, S, "Form1 stop (beside \"结束\")"},
    {L, "\\Bitmap\\Form1\\Command18_2.ico", 16, 16, S, "Form1 play (beside \"播放\")"},
    {L, "\\Bitmap\\Form1\\Command18_3.ico", 16, 16, S, "Form1 original (beside \"原音\")"},
    {L, "\\Bitmap\\Form2\\Form2.jpg", 800, 600, P, "Form2 background"},
    {L, "\\Bitmap\\Form2\\Image6_0.bmp", px(615), px(1950), P, "Form2 skin top"},
    {L, "\\Bitmap\\Form2\\Image7_0.bmp", px(630), px(1665), P, "Form2 skin left"},
    {L, "\\Bitmap\\Form2\\Image9_0.bmp", px(2100), px(1050), P, "Form2 skin bottom"},
    {L, "\\Bitmap\\Form2\\Image10_0.bmp", px(720), px(2625), P, "Form2 skin right"},
    {L, "\\Bitmap\\Form2\\Image11.bmp", px(1320), px(1575), P, "Form2 skin bottom left"},
    {L, "\\Bitmap\\Form2\\Image12.bmp", px(1275), px(1290), P, "Form2 skin bottom right"},
    {L, "\\Bitmap\\Form2\\Image13.bmp", px(1005), px(2295), P, "Form2 skin top right"},
    {L, "\\Bitmap\\Form2\\Command7_0.bmp", px(285), px(285), S, "Form2 close"},
    {L, "\\Bitmap\\Form2\\Command7_1.bmp", px(285), px(285), S, "Form2 minimise"},
    {L, "\\Bitmap\\Form2\\Command13.bmp", px(285), px(285), S, "Form2 tips"},
    {L, "\\Bitmap\\Form2\\Image8_0.bmp", px(330), px(330), S, "Form2 sentence play icon"},
    {L, "\\Bitmap\\Form2\\Image3_0.bmp", px(240), px(240), S, "Form2 note icon"},
    {L, "\\Bitmap\\Form2\\Image5.bmp", px(255), px(21000), P, "Form2 scroll track"},
    {L, "\\Bitmap\\Form2\\Image32.bmp", px(270), px(7305), P, "Form2 scroll background"},
    {L, "\\Bitmap\\Form2\\Image14.bmp", px(255), px(765), S, "Form2 scroll bar bottom"},
    {L, "\\Bitmap\\Form2\\Image33.bmp", px(240), px(555), S, "Form2 scroll thumb"},
    {L, "\\Bitmap\\Form2\\Command32.bmp", px(240), px(255), S, "Form2 scroll up"},
    {L, "\\Bitmap\\Form2\\Command33.bmp", px(240), px(255), S, "Form2 scroll down"},
    {L, "\\Bitmap\\Form2\\Picture5.jpg", px(2325), px(2010), P, "Form2 settings panel"},
    {L, "\\Bitmap\\Form2\\Command3.bmp", px(285), px(285), S, "Form2 settings panel close"},
    {L, "\\Bitmap\\Form2\\Picture3.jpg", px(5345), px(3331), P, "Form2 note panel"},
    {L, "\\Bitmap\\Form2\\Command5.bmp", px(285), px(285), S, "Form2 note panel close"},
    {L, "\\Bitmap\\Form15\\Form15.jpg", 800, 600, P, "Form15 background"},
    {L, "\\Bitmap\\Form15\\Image6_0.bmp", px(615), px(1950), P, "Form15 skin top"},
    {L, "\\Bitmap\\Form15\\Image7_0.bmp", px(630), px(1665), P, "Form15 skin left"},
    {L, "\\Bitmap\\Form15\\Image9_0.bmp", px(2100), px(1050), P, "Form15 skin bottom"},
    {L, "\\Bitmap\\Form15\\Image10_0.bmp", px(720), px(2625), P, "Form15 skin right"},
    {L, "\\Bitmap\\Form15\\Image11.bmp", px(1320), px(1575), P, "Form15 skin bottom left"},
    {L, "\\Bitmap\\Form15\\Image12.bmp", px(1275), px(1290), P, "Form15 skin bottom right"},
    {L, "\\Bitmap\\Form15\\Image13.bmp", px(1005), px(2295), P, "Form15 skin top right"},
    {L, "\\Bitmap\\Form15\\Command7_0.bmp", px(285), px(285), S, "Form15 close"},
    {L, "\\Bitmap\\Form15\\Command7_1.bmp", px(285), px(285), S, "Form15 minimise"},
    {L, "\\Bitmap\\Form15\\Command13.bmp", px(285), px(285), S, "Form15 drill settings"},
    {L, "\\Bitmap\\Form15\\Image8_0.bmp", px(330), px(330), S, "Form15 sentence play icon"},
    {L, "\\Bitmap\\Form15\\Image4.bmp", px(255), px(21000), P, "Form15 scroll track"},
    {L, "\\Bitmap\\Form15\\Image32.bmp", px(270), px(7305), P, "Form15 scroll background"},
    {L, "\\Bitmap\\Form15\\Image14.bmp", px(255), px(765), S, "Form15 scroll bar bottom"},
    {L, "\\Bitmap\\Form15\\Image33.bmp", px(240), px(555), S, "Form15 scroll thumb"},
    {L, "\\Bitmap\\Form15\\Command32.bmp", px(240), px(255), S, "Form15 scroll up"},
    {L, "\\Bitmap\\Form15\\Command33.bmp", px(240), px(255), S, "Form15 scroll down"},
    {L, "\\Bitmap\\Form15\\Command5.bmp", px(270), px(240), S, "Form15 panel close"},
    {L, "\\Bitmap\\Form8\\Form8.jpg", 800, 600, P, "Form8 background"},
    {L, "\\Bitmap\\Form8\\Command7_0.bmp", px(285), px(285), S, "Form8 close"},
    {L, "\\Bitmap\\Form8\\Command7_1.bmp", px(285), px(285), S, "Form8 minimise"},
    {L, "\\Bitmap\\Form8\\Command14.bmp", px(255), px(255), S, "Form8 play settings"},
    {L, "\\Bitmap\\Form8\\Command13.bmp", px(240), px(240), S, "Form8 tips"},
    {L, "\\Bitmap\\Form8\\Command6.bmp", px(270), px(270), S, "Form8 count up"},
    {L, "\\Bitmap\\Form8\\Command8.bmp", px(270), px(270), S, "Form8 count down"},
    {L, "\\Bitmap\\Form8\\Command10.bmp", px(270), px(270), S, "Form8 pause up"},
    {L, "\\Bitmap\\Form8\\Command9.bmp", px(270), px(270), S, "Form8 pause down"},
    {L, "\\Bitmap\\Form8\\Command3.bmp", px(285), px(285), S, "Form8 panel close"},
    {L, "\\Bitmap\\Form8\\Command4.ico", 16, 16, S, "Form8 play"},
    {L, "\\Bitmap\\Form8\\Command2.ico", 16, 16, S, "Form8 previous"},
    {L, "\\Bitmap\\Form8\\Command1.ico", 16, 16, S, "Form8 next"},
    {L, "\\Bitmap\\Form13\\Form13.jpg", 800, 600, P, "Form13 background"},
    {L, "\\Bitmap\\Form13\\Command7_0.bmp", px(285), px(285), S, "Form13 close"},
    {L, "\\Bitmap\\Form13\\Command7_1.bmp", px(285), px(285), S, "Form13 minimise"},
    {L, "\\Bitmap\\Form13\\Command7_2.bmp", px(285), px(285), S, "Form13 curve panel close"},
    {L, "\\Bitmap\\Form13\\Command14.bmp", px(255), px(255), S, "Form13 dictation settings"},
    {L, "\\Bitmap\\Form13\\Command13.bmp", px(240), px(240), S, "Form13 tips"},
    {L, "\\Bitmap\\Form13\\Command6.bmp", px(270), px(270), S, "Form13 count up"},
    {L, "\\Bitmap\\Form13\\Command8.bmp", px(270), px(270), S, "Form13 count down"},
    {L, "\\Bitmap\\Form13\\Command10.bmp", px(270), px(270), S, "Form13 pause up"},
    {L, "\\Bitmap\\Form13\\Command9.bmp", px(270), px(270), S, "Form13 pause down"},
    {L, "\\Bitmap\\Form13\\Picture3.jpg", px(6090), px(4055), P, "Form13 curve panel"},
    {L, "\\Bitmap\\Form13\\Picture1.jpg", px(5760), px(2730), S, "Form13 plot area"},
    {L, "\\Bitmap\\Form13\\Command4.ico", 16, 16, S, "Form13 play"},
    {L, "\\Bitmap\\Form13\\Command2.ico", 16, 16, S, "Form13 previous"},
    {L, "\\Bitmap\\Form13\\Command1.ico", 16, 16, S, "Form13 next"},
    {L, "\\Bitmap\\Form13\\Image2_0.bmp", px(300), px(300), S, "Form13 hint icon 0"},
    {L, "\\Bitmap\\Form13\\Image2_1.bmp", px(300), px(300), S, "Form13 hint icon 1"},
    {L, "\\Bitmap\\Form13\\Image2_2.bmp", px(300), px(300), S, "Form13 hint icon 2"},
    {L, "\\Bitmap\\Form13\\Image2_3.bmp", px(300), px(300), S, "Form13 hint icon 3"},
    {L, "\\Bitmap\\Form13\\Image2_4.bmp", px(300), px(300), S, "Form13 hint icon 4"},
    {L, "\\Bitmap\\Form13\\Image2_5.bmp", px(300), px(300), S, "Form13 hint icon 5"},
    {L, "\\Bitmap\\Form13\\Image2_6.bmp", px(300), px(300), S, "Form13 hint icon 6"},
    {L, "\\Bitmap\\Form12\\Form12.jpg", 800, 600, P, "Form12 background"},
    {L, "\\Bitmap\\Form12\\Command7_0.bmp", px(285), px(285), S, "Form12 close"},
    {L, "\\Bitmap\\Form12\\Command7_1.bmp", px(285), px(285), S, "Form12 minimise"},
    {L, "\\Bitmap\\Form12\\Command7_2.bmp", px(285), px(285), S, "Form12 second close"},
    {L, "\\Bitmap\\Form12\\Image2.bmp", px(225), px(225), S, "Form12 hint icon"},
    {L, "\\Bitmap\\Form12\\Command4.ico", 16, 16, S, "Form12 read the sentence"},
    {L, "\\Bitmap\\Form12\\Command11.ico", 16, 16, S, "Form12 settings"},
    {L, "\\Bitmap\\Form20\\Image1_0.bmp", 78, 27, S, "Form20 Image1(0) (chosen tab at first show)"},
    {L, "\\Bitmap\\Form20\\Image1_1.bmp", 78, 27, S, "Form20 Image1(1) (tab at first show)"},
    {L, "\\Bitmap\\Form20\\Image1_2.bmp", 78, 27, S, "Form20 Image1(2) (tab at first show)"},
    {L, "\\Bitmap\\Form20\\Form20.jpg", 800, 600, P, "Form20 background"},
    {L, "\\Bitmap\\Form20\\Image6_0.bmp", px(1140), px(2400), P, "Form20 skin top"},
    {L, "\\Bitmap\\Form20\\Image7_0.bmp", px(1440), px(1035), P, "Form20 skin left"},
    {L, "\\Bitmap\\Form20\\Image9_0.bmp", px(1170), px(915), P, "Form20 skin bottom"},
    {L, "\\Bitmap\\Form20\\Image10_0.bmp", px(1515), px(945), P, "Form20 skin right"},
    {L, "\\Bitmap\\Form20\\Image11.bmp", px(2580), px(1515), P, "Form20 skin bottom left"},
    {L, "\\Bitmap\\Form20\\Image12.bmp", px(1725), px(1020), P, "Form20 skin bottom right"},
    {L, "\\Bitmap\\Form20\\Image13.bmp", px(1980), px(1275), P, "Form20 skin top right"},
    {L, "\\Bitmap\\Form20\\Command7_0.bmp", px(285), px(285), S, "Form20 close"},
    {L, "\\Bitmap\\Form20\\Command7_1.bmp", px(285), px(285), S, "Form20 minimise"},
    {L, "\\Bitmap\\Form20\\Command3.bmp", px(285), px(285), S, "Form20 second close"},
    {L, "\\Bitmap\\Form9\\Command1_1.bmp", px(285), px(285), S, "Form9 close"},

    // Didede: pictures its code names.
    {D, "\\Bitmap\\logo.ico", 32, 32, S, "Form1 window icon at start"},
    {D, "\\Bitmap\\ddj.ico", 32, 32, S, "Form1 window icon of the click-to-read edition"},
    {D, "\\Bitmap\\op.ico", 20, 20, S, "Form1 IconImage(7), IconImage(17) (header icons)"},
    {D, "\\Bitmap\\Point.gif", 16, 16, S, "Form1 IconImage(14), IconImage(31)"},
    {D, "\\Bitmap\\Read_0.gif", 16, 16, S, "Form1 IconImage(33), WordReadImage(i)"},
    {D, "\\Bitmap\\Read_1.gif", 16, 16, S, "Form1 IconImage(33), WordReadImage(i) (pressed)"},
    {D, "\\Bitmap\\WordAdd.gif", 16, 16, S, "Form1 WordAddImage(0)"},
    {D, "\\Bitmap\\SenRead.gif", 16, 16, S, "Form1 HornImage(0)"},
    {D, "\\Bitmap\\check_0.jpg", 16, 16, S, "Form1 SenChineseCheckImage, AllChineseCheckImage"},
    {D, "\\Bitmap\\check_1.jpg", 16, 16, S, "Form1 SenChineseCheckImage, AllChineseCheckImage"},
    {D, "\\Bitmap\\EnglishCheck_0.jpg", 32, 16, S, "Form1 Image12 (video subtitles)"},
    {D, "\\Bitmap\\EnglishCheck_1.jpg", 32, 16, S, "Form1 Image12 (video subtitles)"},
    {D, "\\Bitmap\\ChineseCheck_0.jpg", 32, 16, S, "Form1 Image13 (video subtitles)"},
    {D, "\\Bitmap\\ChineseCheck_1.jpg", 32, 16, S, "Form1 Image13 (video subtitles)"},
    {D, "\\Bitmap\\tree_course.bmp", 16, 16, S, "Form1 TreeView1 (course node)"},
    {D, "\\Bitmap\\tree_lesson.bmp", 16, 16, S, "Form1 TreeView1 (lesson node)"},
    {D, "\\Bitmap\\option_0.bmp", 16, 16, S, "Form1 Image4(1-4), Image7(1-4) (option)"},
    {D, "\\Bitmap\\option_1.bmp", 16, 16, S, "Form1 Image4(1-4), Image7(1-4) (chosen)"},
    {D, "\\Bitmap\\word1.bmp", 16, 16, S, "Form1 IconImage(60) (one star)"},
    {D, "\\Bitmap\\word2.bmp", 32, 16, S, "Form1 IconImage(60) (two stars)"},
    {D, "\\Bitmap\\word3.bmp", 48, 16, S, "Form1 IconImage(60) (three stars)"},
    {D, "\\Bitmap\\wordcue1.bmp", 12, 12, S, "Form1 IconImage(68) (one star)"},
    {D, "\\Bitmap\\wordcue2.bmp", 24, 12, S, "Form1 IconImage(68) (two stars)"},
    {D, "\\Bitmap\\wordcue3.bmp", 36, 12, S, "Form1 IconImage(68) (three stars)"},
    {D, "\\Bitmap\\word1.gif", 16, 16, S, "Form26 IconImage(68) (one star)"},
    {D, "\\Bitmap\\word2.gif", 32, 16, S, "Form26 IconImage(68) (two stars)"},
    {D, "\\Bitmap\\word3.gif", 48, 16, S, "Form26 IconImage(68) (three stars)"},
    {D, "\\Bitmap\\Star_0.jpg", 20, 19, S, "Form1 IconImage(39-53) (empty star)"},
    {D, "\\Bitmap\\Star_1.jpg", 20, 19, S, "Form1 IconImage(39-53) (full star)"},
    {D, "\\Bitmap\\Form1\\Picture7_46.bmp", px(9480), px(5295), P, "Form1 statistics panel"},
    {D, "\\Bitmap\\Form1\\Command12_27.bmp", px(675), px(315), S, "Form1 statistics close"},
    {D, "\\Bitmap\\Form1\\IconImage_38.bmp", px(240), px(240), S, "Form1 statistics title icon"},
    {D, "\\Bitmap\\Form1\\IconImage_25.bmp", px(240), px(240), S, "Form1 daily points icon"},
    {D, "\\Bitmap\\Form1\\IconImage_90.bmp", px(360), px(360), S, "Form1 notebook notice icon"},
    {D, "\\Image\\三年级上册点读版\\0.9\\无标题-1.jpg", 810, 567, S, "Form1 Picture2 (page)"},
    // Didede: the main window's design pictures.
    {D, "\\Bitmap\\Form1\\FaceImage_0.bmp", px(1500), px(435), P, "Form1 caption strip tile"},
    {D, "\\Bitmap\\Form1\\Image8_0.bmp", px(60), px(1500), P, "Form1 left edge tile"},
    {D, "\\Bitmap\\Form1\\Image14_0.bmp", px(60), px(1500), P, "Form1 right edge tile"},
    {D, "\\Bitmap\\Form1\\Image5_0.bmp", px(1500), px(60), P, "Form1 bottom edge tile"},
    {D, "\\Bitmap\\Form1\\Image9_0.bmp", px(300), px(300), P, "Form1 bottom left corner"},
    {D, "\\Bitmap\\Form1\\Image9_1.bmp", px(240), px(240), S, "Form1 size grip"},
    {D, "\\Bitmap\\Form1\\Image9_2.bmp", px(300), px(435), P, "Form1 top right corner"},
    {D, "\\Bitmap\\Form1\\ExitCommand.bmp", px(435), px(315), S, "Form1 exit"},
    {D, "\\Bitmap\\Form1\\MaxCommand.bmp", px(375), px(315), S, "Form1 maximise"},
    {D, "\\Bitmap\\Form1\\NormalCommand.bmp", px(375), px(315), S, "Form1 restore"},
    {D, "\\Bitmap\\Form1\\MiniCommand.bmp", px(375), px(315), S, "Form1 minimise"},
    {D, "\\Bitmap\\Form1\\Command12_2.bmp", px(315), px(285), S, "Form1 mini strip close"},
    {D, "\\Bitmap\\Form1\\Command12_3.bmp", px(315), px(285), S, "Form1 mini strip minimise"},
    {D, "\\Bitmap\\Form1\\MiniModePicture.png", 3840, px(1320), P, "Form1 mini strip ground"},
    {D, "\\Bitmap\\Form1\\TabImage_1.bmp", px(1080), px(375), P, "Form1 tab 全文浏览"},
    {D, "\\Bitmap\\Form1\\TabImage_2.bmp", px(1080), px(375), P, "Form1 tab 句子学习"},
    {D, "\\Bitmap\\Form1\\TabImage_3.bmp", px(1080), px(375), P, "Form1 tab 课文回想"},
    {D, "\\Bitmap\\Form1\\TabImage_4.bmp", px(1080), px(375), P, "Form1 tab 听写练习"},
    {D, "\\Bitmap\\Form1\\TabImage_5.bmp", px(1080), px(375), P, "Form1 tab 视频播放"},
    {D, "\\Bitmap\\Form1\\TabImage_6.bmp", px(1080), px(375), P, "Form1 tab 单词浏览"},
    {D, "\\Bitmap\\Form1\\TabImage_7.bmp", px(1080), px(375), P, "Form1 tab 听写练习"},
    {D, "\\Bitmap\\Form1\\TabImage_8.bmp", px(1080), px(375), P, "Form1 tab 听辨句子"},
    {D, "\\Bitmap\\Form1\\TabImage_9.bmp", px(1080), px(375), P, "Form1 tab 句子填空"},
    {D, "\\Bitmap\\Form1\\TabImage_10.bmp", px(1080), px(375), P, "Form1 tab 排序练习"},
    {D, "\\Bitmap\\Form1\\TabImage_11.bmp", px(1080), px(375), P, "Form1 tab 听写练习"},
    {D, "\\Bitmap\\Form1\\TabImage_13.bmp", px(1080), px(375), P, "Form1 tab 课文点读"},
    // The exam's cover over the tabs (Image1) has none: the tabs show through it.
    {D, "\\Bitmap\\Form1\\IconImage_20.bmp", px(1080), px(435), P, "Form1 tab strip end"},
    {D, "\\Bitmap\\Form1\\IconImage_16.bmp", px(1080), px(60), P, "Form1 current tab marker"},
    {D, "\\Bitmap\\Form1\\IconImage_28.bmp", px(240), px(240), S, "Form1 key sentence mark"},
    {D, "\\Bitmap\\Form1\\Image10_0.png", px(330), px(330), S, "Form1 order settings icon"},
    {D, "\\Bitmap\\Form1\\Image10_1.png", px(330), px(330), S, "Form1 recall settings icon"},
    {D, "\\Bitmap\\Form1\\Image10_2.png", px(330), px(330), S, "Form1 sentence settings icon"},
    {D, "\\Bitmap\\Form1\\Image10_3.png", px(330), px(330), S, "Form1 dictation settings icon"},
    {D, "\\Bitmap\\Form1\\Image10_4.png", px(330), px(330), S, "Form1 full text settings icon"},
    {D, "\\Bitmap\\Form1\\Image10_5.png", px(330), px(330), S, "Form1 free spelling settings icon"},
    {D, "\\Bitmap\\Form1\\Image10_6.png", px(330), px(330), S, "Form1 reverse dictation settings icon"},
    {D, "\\Bitmap\\Form1\\Image10_7.png", px(330), px(330), S, "Form1 word fill settings icon"},
    {D, "\\Bitmap\\Form1\\Image10_8.png", px(330), px(330), S, "Form1 video settings icon"},
    {D, "\\Bitmap\\Form1\\Image10_9.png", px(330), px(330), S, "Form1 word study settings icon"},
    {D, "\\Bitmap\\Form1\\IconImage_0.png", px(240), px(240), S, "Form1 hint row icon"},
    {D, "\\Bitmap\\Form1\\IconImage_1.png", px(240), px(240), S, "Form1 hint row icon"},
    {D, "\\Bitmap\\Form1\\IconImage_2.png", px(240), px(240), S, "Form1 word kind help"},
    {D, "\\Bitmap\\Form1\\IconImage_3.png", px(240), px(240), S, "Form1 hint row icon"},
    {D, "\\Bitmap\\Form1\\IconImage_4.png", px(240), px(240), S, "Form1 hint row icon"},
    {D, "\\Bitmap\\Form1\\IconImage_5.png", px(240), px(240), S, "Form1 hint row icon"},
    {D, "\\Bitmap\\Form1\\IconImage_6.png", px(240), px(240), S, "Form1 hint row icon"},
    {D, "\\Bitmap\\Form1\\IconImage_8.png", px(240), px(240), S, "Form1 hint row icon"},
    {D, "\\Bitmap\\Form1\\IconImage_15.png", px(240), px(240), S, "Form1 hint row icon"},
    {D, "\\Bitmap\\Form1\\IconImage_65.png", px(240), px(240), S, "Form1 hint row icon"},
    {D, "\\Bitmap\\Form1\\SenNoteCheckImage.png", px(195), px(195), S, "Form1 note row mark"},
    {D, "\\Bitmap\\Form1\\IconImage_9.bmp", px(285), px(255), S, "Form1 full text scroll bar top end"},
    {D, "\\Bitmap\\Form1\\IconImage_10.bmp", px(285), px(255), S, "Form1 full text scroll bar bottom end"},
    {D, "\\Bitmap\\Form1\\IconImage_11.bmp", px(285), px(255), S, "Form1 covered text scroll bar bottom end"},
    {D, "\\Bitmap\\Form1\\IconImage_12.bmp", px(285), px(255), S, "Form1 covered text scroll bar top end"},
    // Didede: the word card's icons.
    {D, "\\Bitmap\\WordPictureForm\\WordMoreImage.bmp", px(270), px(270), S, "card more icon"},
    {D, "\\Bitmap\\WordPictureForm\\IconImage_34.bmp", px(270), px(270), S, "card part 1 sound"},
    {D, "\\Bitmap\\WordPictureForm\\IconImage_35.bmp", px(270), px(270), S, "card part 2 sound"},
    {D, "\\Bitmap\\WordPictureForm\\IconImage_36.bmp", px(270), px(270), S, "card part 3 sound"},
    {D, "\\Bitmap\\WordPictureForm\\IconImage_0.bmp", px(240), px(240), S, "card level help"},
    {D, "\\Bitmap\\WordPictureForm\\Image1.bmp", px(210), px(225), S, "card mastered mark"},
    {D, "\\Bitmap\\Form1\\IconImage_74.bmp", px(240), px(240), S, "Form1 right mark"},
    {D, "\\Bitmap\\Form1\\IconImage_13.bmp", px(240), px(240), S, "Form1 rewrite icon"},
    {D, "\\Bitmap\\Form1\\Picture7_24.png", px(90), px(90), S, "Form1 reverse dictation pointer"},
    {D, "\\Bitmap\\Form1\\IconImage_23.bmp", px(225), px(225), S, "Form1 dictation rewrite icon"},
    {D, "\\Bitmap\\Form1\\IconImage_32.bmp", px(240), px(240), S, "Form1 word study spelling box clear"},
    {D, "\\Bitmap\\Form1\\Picture7_35.bmp", px(900), px(255), S, "Form1 dictation done mark"},
    {D, "\\Bitmap\\Form1\\IconImage_60.bmp", px(240), px(240), S, "Form1 fill result tick"},
    {D, "\\Bitmap\\Form1\\IconImage_61.bmp", px(240), px(240), S, "Form1 choice result tick"},
    {D, "\\Bitmap\\Form1\\IconImage_63.bmp", px(210), px(210), S, "Form1 chosen meaning tick"},
    {D, "\\Bitmap\\Form1\\IconImage_72.bmp", px(210), px(210), S, "Form1 chosen translation tick"},
    {D, "\\Bitmap\\Form1\\IconImage_73.bmp", px(210), px(210), S, "Form1 chosen translation cross"},
    {D, "\\Bitmap\\Form1\\IconImage_34.bmp", px(240), px(240), S, "Form1 word fill test done"},
    {D, "\\Bitmap\\Form1\\IconImage_36.bmp", px(240), px(240), S, "Form1 dictation test done"},
    {D, "\\Bitmap\\Form1\\IconImage_59.bmp", px(240), px(240), S, "Form1 ordering test done"},
    {D, "\\Bitmap\\Form1\\IconImage_62.bmp", px(240), px(240), S, "Form1 meaning choice test done"},
    {D, "\\Bitmap\\Form1\\IconImage_75.bmp", px(240), px(240), S, "Form1 listen-and-choose test done"},
    {D, "\\Bitmap\\Form1\\IconImage_58.bmp", px(240), px(240), S, "Form1 ordering sentence done"},
    {D, "\\Bitmap\\Form1\\IconImage_26.bmp", px(240), px(240), S, "Form1 dictation score icon"},
    {D, "\\Bitmap\\Form1\\IconImage_71.bmp", px(210), px(210), S, "Form1 chosen meaning cross"},
    {D, "\\Bitmap\\Form1\\IconImage_70.bmp", px(3000), px(15), P, "Form1 entry header rule"},
    {D, "\\Bitmap\\Form1\\NoteImage_0.png", px(315), px(315), S, "Form1 note mark"},
    {D, "\\Bitmap\\Form1\\FlashImage_0.png", px(300), px(270), S, "Form1 courseware marker"},
    {D, "\\Bitmap\\Form1\\KeyImage_0.bmp", px(165), px(180), S, "Form1 key mark"},
    {D, "\\Bitmap\\Form1\\AllVoiceImage_0.png", px(180), px(195), S, "Form1 row speaker"},
    {D, "\\Bitmap\\Form1\\VScrollImage.bmp", px(285), px(7360), P, "Form1 covered text track"},
    {D, "\\Bitmap\\Form1\\UpCommand.bmp", px(255), px(255), S, "Form1 covered text up"},
    {D, "\\Bitmap\\Form1\\DownCommand.bmp", px(255), px(255), S, "Form1 covered text down"},
    {D, "\\Bitmap\\Form1\\MoveImage.bmp", px(255), px(600), S, "Form1 covered text thumb"},
    {D, "\\Bitmap\\Form1\\AllWordVScrollImage.bmp", px(285), px(7360), P, "Form1 full text track"},
    {D, "\\Bitmap\\Form1\\AllWordUpCommand.bmp", px(255), px(255), S, "Form1 full text up"},
    {D, "\\Bitmap\\Form1\\AllWordDownCommand.bmp", px(255), px(255), S, "Form1 full text down"},
    {D, "\\Bitmap\\Form1\\AllWordMoveImage.bmp", px(255), px(600), S, "Form1 full text thumb"},
    {D, "\\Bitmap\\Form1\\VideoBegainCommand.bmp", px(375), px(375), S, "Form1 video start"},
    {D, "\\Bitmap\\Form1\\SenPlayCommand.ico", 16, 16, S, "Form1 play (beside \"朗读\")"},
    {D, "\\Bitmap\\Form1\\SenBackCommand.ico", 16, 16, S, "Form1 previous sentence"},
    {D, "\\Bitmap\\Form1\\SenNextCommand.ico", 16, 16, S, "Form1 next sentence"},
    {D, "\\Bitmap\\Form1\\WordBackCommand.ico", 16, 16, S, "Form1 previous word"},
    {D, "\\Bitmap\\Form1\\WordNextCommand.ico", 16, 16, S, "Form1 next word"},
    {D, "\\Bitmap\\Form1\\WriteSenBackCommand.ico", 16, 16, S, "Form1 previous (spelling)"},
    {D, "\\Bitmap\\Form1\\WriteSenNextCommand.ico", 16, 16, S, "Form1 next (spelling)"},
    {D, "\\Bitmap\\Form1\\VideoReadCommand.ico", 16, 16, S, "Form1 video play"},
    {D, "\\Bitmap\\Form1\\VideoPauseCommand.ico", 16, 16, S, "Form1 video pause"},
    {D, "\\Bitmap\\Form1\\VideoBackCommand.ico", 16, 16, S, "Form1 video back"},
    {D, "\\Bitmap\\Form1\\RecordCommand.ico", 16, 16, S, "Form1 record (beside \"录音\")"},
    {D, "\\Bitmap\\Form1\\RecordStopCommand.ico", 16, 16, S, "Form1 stop (beside \"停止\")"},
    {D, "\\Bitmap\\Form1\\UserVoiceCommand.ico", 16, 16, S, "Form1 playback (beside \"回放\")"},
    {D, "\\Bitmap\\Form1\\ABReadCommand.ico", 16, 16, S, "Form1 A-B"},
    {D, "\\Bitmap\\Form1\\Command12_24.ico", 16, 16, S, "Form1 previous lesson"},
    {D, "\\Bitmap\\Form1\\Command12_25.ico", 16, 16, S, "Form1 next lesson"},
};
// clang-format on

// The number of distinct colours of `image`, counting to two at most.
int coloursUpToTwo(const QImage& image) {
    // One common format makes the comparison the same for palette, true-colour and transparent
    // pictures. Colours are compared by value, so two palette entries with the same colour count
    // as one. Alpha is part of the value: a shape that differs from its ground only in
    // transparency still makes two colours.
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    // The top left pixel is the reference for the others. It exists only in an image of at least
    // one pixel, which the caller makes sure of by stopping at a null image before calling.
    const QRgb first = rgb.pixel(0, 0);
    // No set of colours is collected. If each pixel equals the first there is one colour, and a
    // single different pixel proves a second. A blank picture is therefore read to its end, while
    // a sign ends the search early: in a 19 by 19 button whose first different pixel is at x 5, y
    // 3, it is found after 3 * 19 + 5 = 62 equal ones.
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            // The comparison is exact, with no tolerance: a difference of one step in one channel
            // already makes another colour.
            if (rgb.pixel(x, y) != first) {
                // Two stands for "two or more", as the search stops here and does not look for a
                // third.
                return 2;
            }
        }
    }
    return 1;
}

// Fixture for the checks of one table row. The program folder is state kept outside the test
// object, and fileExists() and resolve() work against whichever folder is in force. The body
// switches it to the sample tree of its row, so the fixture notes the folder beforehand and puts
// it back afterwards; otherwise later tests in the same run would start in a sample folder.
class SamplePictureFiles : public ::testing::TestWithParam<PictureCase> {
  protected:
    // GoogleTest calls this before the body, which is the last moment at which the old folder can
    // still be read; after the switch programFolder() would give the sample tree.
    void SetUp() override { previous_ = files::programFolder(); }
    // TearDown also runs when a fatal assertion has left the body early, so the folder is restored
    // for a missing picture too. A restoring line at the end of the body would be skipped in that
    // case.
    void TearDown() override { files::setProgramFolder(previous_); }

  private:
    // The folder in force before this row's test. GoogleTest makes a new fixture object for each
    // test, so the value is not carried from one row to the next.
    QString previous_;
};

// The steps build on one another: the file is there, its format fits its name, it decodes, its
// size is right, it shows a sign. ASSERT stands where the later steps need the result and EXPECT
// where they don't, so a single run can report a wrong format, a wrong size and a blank picture
// together. For lumeno's checked.bmp, a BMP file of 20 by 20 pixels with at least two colours
// passes.
TEST_P(SamplePictureFiles, ExistsDecodesHasItsDesignSizeAndASign) {
    const PictureCase& c = GetParam();
    // Has to come before fileExists() and resolve(), because the paths in the table are relative
    // to the program folder. With the folder still unset or left at the other program, the same
    // path would lead to a different file or to none.
    files::setProgramFolder(
        QString::fromUtf8(c.program == Program::Lumeno ? SAMPLE_LUMENO_DIR : SAMPLE_DIDEDE_DIR));
    // The table's literals are UTF-8, and the page picture has Chinese characters in its folder
    // and file name; read as Latin-1 they would name a file that does not exist.
    const QString path = QString::fromUtf8(c.path);
    // Stands before the first assertion so that each failure below carries it. GoogleTest then
    // adds a line such as "\Bitmap\o.bmp loaded by Form7 Image1(i), Form20 Image1(i) (tab)", which
    // tells the maintainer which window to look at.
    SCOPED_TRACE(std::string(c.path) + " loaded by " + c.loadedBy);
    // Fatal, since without the file the steps below would only add follow-on failures that hide
    // the plain cause.
    ASSERT_TRUE(files::fileExists(path));
    // Qt needs the real path, not the program path with its backslashes. Creating the reader
    // decodes nothing yet, so the format can still be asked before the image is taken out.
    QImageReader reader(files::resolve(path));
    // The file's own contents say what it is, and that is what its name says.
    const QByteArray suffix =
        QFileInfo(path.section(QLatin1Char('\\'), -1)).suffix().toLower().toLatin1();
    // Qt names this format "jpeg" while the table's files end in ".jpg"; for bmp, gif, ico and png
    // the format name and the suffix are the same. The question has to come before read():
    // format() gives an empty name when no image is left to read.
    const QByteArray format = reader.format() == "jpeg" ? QByteArray("jpg") : reader.format();
    // Finds a picture stored under the wrong extension: PNG data in a file named .bmp gives "png"
    // against "bmp". The test goes on, because such a file may still decode and its size is worth
    // knowing. A file Qt cannot recognise gives an empty format, fails here, and then stops at the
    // null image below.
    EXPECT_EQ(format, suffix);
    // One call gives one image. Of a file that can hold several, such as an .ico or an animated
    // .gif, the first is the one whose size and colours are checked.
    const QImage image = reader.read();
    // A null image means that decoding failed, and the reader's own error text gives the reason.
    // The stop is needed as well as useful: coloursUpToTwo() reads the pixel at 0, 0, which a null
    // image does not have.
    ASSERT_FALSE(image.isNull()) << qPrintable(reader.errorString());
    if (c.width > 0) {
        // Width and height are compared together and must match exactly, with no scaling allowed
        // for: Form6.jpg has to be 800 by 600, and the entry header rule, px(3000) by px(15), has
        // to be a line of 200 by 1.
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
    }
    // A tile, an edge or a background may be a single flat colour and still be right, so only
    // signs go on to the colour check.
    if (c.look == Look::Sign) {
        // The helper's result does not go above 2, so equality here accepts any picture with two
        // or more colours and fails only for a single one.
        EXPECT_EQ(coloursUpToTwo(image), 2) << "a blank picture";
    }
}

// Gives each row a name that can be read in the test list and used in a filter. GoogleTest takes
// only ASCII letters, digits and underscores in such a name and refuses duplicates within a suite.
// The first row becomes "lumeno__Bitmap_checked_bmp_0": program, path with its other characters
// replaced, row number.
std::string caseName(const ::testing::TestParamInfo<PictureCase>& info) {
    // The prefix ends in an underscore and the path's leading backslash adds a second one, hence
    // the double underscore after the program name.
    std::string name = info.param.program == Program::Lumeno ? "lumeno_" : "Didede_";
    // Goes through bytes, not characters. Each of the three Chinese characters in "无标题-1.jpg"
    // takes three bytes in UTF-8, so they leave nine underscores, the hyphen a tenth, and then
    // "1_jpg" follows.
    for (const char* p = info.param.path; *p; ++p) {
        // Plain char may be signed, which makes the bytes of Chinese characters negative, and
        // isalnum() has undefined behaviour for negative values other than EOF.
        const unsigned char ch = static_cast<unsigned char>(*p);
        // isalnum() follows the current locale and may accept a byte from 0x80 upwards as a
        // letter; the second condition keeps such bytes out of the name.
        name += std::isalnum(ch) && ch < 0x80 ? char(ch) : '_';
    }
    // The row number keeps the names apart where the replacement makes two paths equal, since a
    // backslash, a dot, a hyphen and an underscore all end as an underscore.
    return name + "_" + std::to_string(info.index);
}

// Makes one separate test per table row, so a broken picture fails alone and the remaining rows
// still run. A new row needs no other change here. The number at the end of a name is the
// zero-based position in the table, so inserting a row renumbers the ones after it; a filter
// should go by the path part instead.
INSTANTIATE_TEST_SUITE_P(EveryPicture, SamplePictureFiles, ::testing::ValuesIn(kPictures),
                         caseName);

// Every file of a design folder is one the table knows, so a picture drawn for a control that
// loads nothing is noticed as well as a missing one.
TEST(SamplePictureFolders, HoldOnlyThePicturesTheTableLists) {
    // Keys of program number and path, for example "0|\Bitmap\o.bmp". The number is needed because
    // both programs have a Form1 folder: a picture listed for Didede must not excuse a file of the
    // same name in lumeno's folder.
    QSet<QString> listed;
    for (const PictureCase& c : kPictures) {
        // Each arg() call fills the lowest marker still open, so the number goes in first and the
        // path second. The lookup below has to build its key in the same form, or no file would be
        // found in the set.
        listed.insert(QStringLiteral("%1|%2").arg(int(c.program)).arg(QString::fromUtf8(c.path)));
    }
    // Reads both trees directly through QDir and leaves the program folder alone, which is why
    // this test needs no fixture to restore it.
    for (const Program program : {Program::Lumeno, Program::Didede}) {
        // A real path for Qt, hence the forward slash; the backslash form is made further down,
        // only for the comparison with the table.
        const QDir bitmaps(
            QStringLiteral("%1/Bitmap")
                .arg(QString::fromUtf8(program == Program::Lumeno ? SAMPLE_LUMENO_DIR
                                                                  : SAMPLE_DIDEDE_DIR)));
        // Takes the subfolders of Bitmap, one per window. Files lying directly in Bitmap, such as
        // checked.bmp, and the page picture under \Image are not part of this check. If the Bitmap
        // folder is missing the list is empty and nothing fails here; the tests of the single rows
        // report the missing pictures.
        for (const QString& window : bitmaps.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // Looks at one level only and does not enter deeper folders. Hidden files are left out
            // because QDir::Hidden is not asked for. Any other file counts whatever its type, so a
            // text note or a spare copy left beside the pictures fails the test too.
            for (const QString& name : QDir(bitmaps.filePath(window)).entryList(QDir::Files)) {
                // Puts the name into the table's form: "Form4" and "Image1.bmp" become
                // "\Bitmap\Form4\Image1.bmp". Passing both values to one arg() call replaces the
                // markers in a single pass, so a percent sign with a digit in a folder name is not
                // taken for a marker.
                const QString path = QStringLiteral("\\Bitmap\\%1\\%2").arg(window, name);
                // Not fatal, so one run names each unlisted file. The comparison is
                // case-sensitive: "image1.bmp" on disk does not match a listed "Image1.bmp", even
                // where the file system would open it. When a picture is added to a window's
                // folder, its row has to be added to kPictures with it; when a row is removed, its
                // file has to go as well.
                EXPECT_TRUE(listed.contains(QStringLiteral("%1|%2").arg(int(program)).arg(path)))
                    << qPrintable(path);
            }
        }
    }
}

}  // namespace
