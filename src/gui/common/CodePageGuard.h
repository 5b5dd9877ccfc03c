#pragma once

#include <QString>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Campaign and character files hold Windows-1252 text. A guarded field refuses the characters that
// code page lacks as they are typed or pasted (the rest of a paste is kept) and says why, instead of
// letting the save turn them into "?" without a word.
void GuardCodePage(QLineEdit* field);
void GuardCodePage(QPlainTextEdit* field);

// Where a refusal is said. Without a sink it shows as a tooltip at the field; the main window
// installs its status line.
using TCodePageRefusalSink = std::function<void(QWidget* field, const QString& message)>;
void SetCodePageRefusalSink(TCodePageRefusalSink sink);

// The text with the characters the code page lacks taken out; `refused` gets those characters.
QString KeepCodePage(const QString& text, QString* refused = nullptr);
// What a field says when it refuses `refused`.
QString CodePageRefusal(const QString& refused);
