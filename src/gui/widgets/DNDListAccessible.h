#pragma once

#include <cstdint>
#include <functional>

class QAccessibleEvent;
class TDNDListBox;

// Makes every TDNDListBox readable by assistive tools: the list is a list of one item per row,
// named after the row's object, described by its annotations, with the states selected, focused
// and unavailable, the row's click as its press action and its adjusters as increase and decrease.
// Safe to call more than once.
void InstallDNDListAccessibility();

// Tells assistive tools that the focus row of `list` is now `row`, or that `row` was selected.
void NotifyRowFocus(TDNDListBox* list, int32_t row);
void NotifyRowSelected(TDNDListBox* list, int32_t row);

// Sees every event the list boxes send, whether or not an assistive tool listens (Qt drops events
// while none does, as on the off-screen platform the tests run on). nullptr for none.
void SetListEventObserver(std::function<void(QAccessibleEvent& event)> observer);
