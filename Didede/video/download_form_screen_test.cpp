// What the learner sees of the download window: the notice, the bar and the progress text drawn
// in full inside the thin frame, each reached at its place, and the buttons and the log out of
// sight.
#include "Didede/sound/sound_fixture.h"
#include "Didede/video/download_form.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::fullyVisible;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::topControlAt;

class DownloadWindowScreen : public SoundTest {};

TEST_F(DownloadWindowScreen, TheNoticeTheBarAndTheProgressAreDrawnWhole) {
    writeAllCourses();
    Form1& f = opened();
    f.show();
    DownLoadForm& w = downLoadForm();
    w.show(&f);
    for (const bool transferring : {false, true}) {
        SCOPED_TRACE(transferring);
        if (transferring) {
            w.m_oFileDownload_OnProgress(4500, 9000, 0, QStringLiteral("4500/9000"));
        }
        platform::testing::paintNow();
        for (Control* c : std::initializer_list<Control*>{&w.Label3, &w.pb, &w.lblProgress}) {
            SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
            EXPECT_TRUE(fullyVisible(*c)) << notFullyVisible(*c).toStdString();
            EXPECT_TRUE(inkIn(*c));
            EXPECT_EQ(topControlAt(w, c->left() + c->width() / 2, c->top() + c->height() / 2), c);
        }
        EXPECT_TRUE(inkIn(w.Shape1)) << "the frame along the edges";
        for (Control* c :
             std::initializer_list<Control*>{&w.cmdStart, &w.cmdStop, &w.txtStatusText}) {
            EXPECT_FALSE(fullyVisible(*c)) << platform::testing::controlName(*c).toStdString();
        }
    }
    EXPECT_EQ(w.lblProgress.caption(), QStringLiteral("已下载50%"));
}

}  // namespace
}  // namespace Didede
