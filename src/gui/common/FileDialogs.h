#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

// What the program asks of an open or save file dialog.
struct TFileDialogRequest {
    bool Save = false;
    QString Folder;        // initial folder
    QString Filter;        // "Vessmark Character(*.vm5)"
    QString DefaultSuffix; // "vm5"
    QString Proposed;      // proposed file name (save only)
};

// The file dialogs, behind one small interface so that tests answer them like message boxes.
class TFileDialogs {
public:
    virtual ~TFileDialogs() = default;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<QString> OpenFileName(QWidget* parent, const TFileDialogRequest& request) = 0;
    // Never asks about overwriting: the program asks itself.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const TFileDialogRequest& request) = 0;
};

// Answers from a queue: the next file name, or a cancel; an empty queue cancels. Every request is
// recorded.
class TScriptedFileDialogs : public TFileDialogs {
public:
    std::optional<QString> OpenFileName(QWidget*, const TFileDialogRequest& request) override {
        return Next(request);
    }
    std::optional<QString> SaveFileName(QWidget*, const TFileDialogRequest& request) override {
        return Next(request);
    }
    void SetNextFileName(const QString& file) { FAnswers.emplace_back(file); }
    void SetNextCancel() { FAnswers.emplace_back(std::nullopt); }

    std::vector<TFileDialogRequest> Requests;

private:
    std::optional<QString> Next(const TFileDialogRequest& request) {
        Requests.push_back(request);
        if (FAnswers.empty()) return std::nullopt;
        std::optional<QString> answer = FAnswers.front();
        FAnswers.pop_front();
        return answer;
    }
    std::deque<std::optional<QString>> FAnswers;
};

// The installed dialogs: QFileDialog unless a test installed its own.
TFileDialogs& FileDialogs();
// Installs `dialogs` (not owned); nullptr restores the QFileDialog ones.
void SetFileDialogs(TFileDialogs* dialogs);
