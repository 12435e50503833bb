#pragma once

#include <QString>

// Whether a commitment of the given group, element and sub-element (the
// court classification's characters 11 to 13) must have its contracting
// nature informed (a nature "0" is refused): elements 30 to 39, 51 and 52
// must; so must groups 3 and 4 with elements 92 and 93 outside sub-elements
// 106 to 111. A group, element or sub-element that is not a number must as
// well. The commitments file and the commitments' nature relation share it.
bool contractingNatureRequired(const QString& grupo, const QString& elemento, const QString& sub);
