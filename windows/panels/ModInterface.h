#pragma once

#include <QRect>

// Where the data panel's controls stand, and the helpers that show or hide whole groups of them. Only frmPanel
// uses this module.
class ModInterface {
public:
    // Gives every header, list, record, related-link and button control of frmPanel its rectangle.
    void PositionPanelControls();

    // Visibility only: captions, colours and places stay as they are.
    void ShowLinks();
    void HideLinks();
    void ShowHeader();
    // The title and the body; the related links show only as the record fills them.
    void ShowRecord();
    // The title, the body and every related link.
    void HideRecord();
    // The record too, so that switching off leaves no record text behind.
    void HideHeader();
};

inline ModInterface modInterface;
