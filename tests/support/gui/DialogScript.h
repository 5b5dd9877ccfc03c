#pragma once

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

// Answers the dialogs the program opens, in the order they open, as a person would. Install it as
// the dialog driver (the GUI test session does). A dialog that opens with no answer waiting is
// rejected and recorded, so a test sees it instead of hanging.
class TDialogScript {
public:
    using TAnswer = std::function<void(QDialog&)>;

    // The next dialog is a T (else it is recorded as unexpected); `answer` answers it.
    template <class T> void Then(std::function<void(T&)> answer) {
        FQueue.push_back([answer = std::move(answer), this](QDialog& dialog) {
            if (auto* typed = qobject_cast<T*>(&dialog)) return answer(*typed);
            Unexpected << dialog.objectName();
            dialog.reject();
        });
    }
    // Answers every T for which no answer is queued; a later answer for T takes over.
    template <class T> void Always(std::function<void(T&)> answer) {
        FAlways.insert(FAlways.begin(), [answer = std::move(answer)](QDialog& dialog) {
            auto* typed = qobject_cast<T*>(&dialog);
            if (typed) answer(*typed);
            return typed != nullptr;
        });
    }
    // Answers every other dialog for which no answer is queued.
    void Otherwise(TAnswer answer) { FOtherwise = std::move(answer); }

    void operator()(QDialog& dialog) {
        Opened << dialog.objectName();
        if (!FQueue.empty()) {
            const TAnswer answer = std::move(FQueue.front());
            FQueue.pop_front();
            return answer(dialog);
        }
        for (const auto& answer : FAlways)
            if (answer(dialog)) return;
        if (FOtherwise) return FOtherwise(dialog);
        Unexpected << dialog.objectName();
        dialog.reject();
    }

    bool AllAnswered() const { return FQueue.empty(); }
    void Clear() {
        FQueue.clear();
        FAlways.clear();
        FOtherwise = nullptr;
        Opened.clear();
        Unexpected.clear();
    }

    // Object names of every dialog opened, and of those no answer was waiting for.
    QStringList Opened;
    QStringList Unexpected;

private:
    std::deque<TAnswer> FQueue;
    std::vector<std::function<bool(QDialog&)>> FAlways;
    TAnswer FOtherwise;
};
