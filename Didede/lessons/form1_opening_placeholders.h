// Calls from the finishing phases and the closing steps of the lesson opening into subsystems of
// the main window that are not built yet: the cover variants of the covered text, the window
// layout, the video window, the word buttons and word list, the sentence order and the mode tabs.
// Each does nothing visible; with a log on the window (Form1::placeholderLog) it notes its name
// there. A subsystem that is built replaces its placeholder here and removes it from this file.
#pragma once

namespace Didede {

class Form1;

// Covers the Chinese, the English or both of every sentence of the covered text.
void PointChinesePlaceholder(Form1& form);
void PointEnglishPlaceholder(Form1& form);
void PointEnglishChinesePlaceholder(Form1& form);
// Starts the video from the current sentence (the video mode's read button).
void VideoReadCommandClickPlaceholder(Form1& form);
// Enables the word buttons by whether the lesson has new words.
void SetWordButtonsPlaceholder(Form1& form);
// The notebook's video window for the source course of its sentence.
void SetNoteVideoPlaceholder(Form1& form);
// The video mode's full-screen layout, and the subtitle words of the current sentence.
void AllScrPlaceholder(Form1& form);
void xdpPlaceholder(Form1& form);
// The hint line of sentence recall, and the hint label of courses with a video version.
void ClickTextPlaceholder(Form1& form);
void LoadLenPlaceholder(Form1& form);
// The difficulty classes of the lesson's words, and the text laid out in the sentence order.
void ListOrderPlaceholder(Form1& form);
void LessonShowOrderPlaceholder(Form1& form);
// The mode tabs without page click-to-read when the display setting asks for it.
void C18Placeholder(Form1& form);
// Takes the border off every word label of the full text.
void c20Placeholder(Form1& form);
// Timer actions: the delayed placement of the video window (Timer25(5)), the full-screen check
// of the video mode (Timer25(23)), and the current sentence started and paused at once
// (Timer19). Each switches its timer off.
void VideoWindowTimerPlaceholder(Form1& form);
void FullScreenCheckTimerPlaceholder(Form1& form);
void StartPausedSentenceTimerPlaceholder(Form1& form);

}  // namespace Didede
