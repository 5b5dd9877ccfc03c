#pragma once

#include <deque>
#include <string>
#include <vector>

// The messages and questions the rules put to the user. The windows install a message-box
// implementation; tests and the command-line tool use TScriptedUserInterface.
class TUserInterface {
public:
    enum class Answer { Ok, Cancel, Yes, No };
    virtual ~TUserInterface() = default;
    virtual void ShowMessage(const std::string& text) = 0;
    // OK / Cancel: true for OK.
    virtual bool AskOkCancel(const std::string& text) = 0;
    // Yes / No / Cancel.
    virtual Answer AskYesNoCancel(const std::string& text) = 0;
    // OK / Cancel with a warning sign, for a question whose OK destroys something.
    virtual bool AskWarningOkCancel(const std::string& text) { return AskOkCancel(text); }
    // Yes / No: true for Yes (a scripted OK counts as Yes).
    virtual bool AskYesNo(const std::string& text) {
        const Answer a = AskYesNoCancel(text);
        return a == Answer::Yes || a == Answer::Ok;
    }
};

// Records every message and answers questions from a queue (OK and Yes when the queue is empty,
// unless DefaultAnswer says otherwise).
class TScriptedUserInterface : public TUserInterface {
public:
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    bool AskOkCancel(const std::string& text) override {
        Questions.push_back(text);
        Answer a = Next();
        return a == Answer::Ok || a == Answer::Yes;
    }
    Answer AskYesNoCancel(const std::string& text) override {
        Questions.push_back(text);
        return Next();
    }
    bool AskWarningOkCancel(const std::string& text) override {
        Warnings.push_back(text);
        return AskOkCancel(text);
    }
    void QueueAnswer(Answer answer) { Answers.push_back(answer); }

    std::vector<std::string> Messages;
    std::vector<std::string> Questions;
    // The questions of those asked with a warning sign.
    std::vector<std::string> Warnings;
    std::deque<Answer> Answers;
    Answer DefaultAnswer = Answer::Ok;

private:
    Answer Next() {
        if (Answers.empty()) return DefaultAnswer;
        Answer a = Answers.front();
        Answers.pop_front();
        return a;
    }
};

// The installed implementation; a scripted one until the windows install theirs.
TUserInterface& UserInterface();
// Installs `ui` (not owned); nullptr restores the built-in scripted one.
void SetUserInterface(TUserInterface* ui);
