#pragma once

class QWidget;
class TCharacter;

// Writes the character's HTML sheet from the program's sheet set: generates it with the progress
// window showing, asks where to save it, writes it atomically and opens it with the system's
// default handler. Every failure is said in a message box; cancelling writes nothing.
void SaveCharacterSheet(QWidget* owner, TCharacter& character);
