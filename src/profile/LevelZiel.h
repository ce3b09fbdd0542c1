#pragma once
// The goal text of the last level of the first group, shown beside its
// result sheet: the target circle's name, its condition number and the
// lines of its task description below the headline.

#include "foundation/CXString.h"

// sBeschreibung: the description text of the circle's task program (empty
// when it has none; the name is used then). Triple line breaks count as
// single ones and every "<<" is dropped; the leading number is the
// condition; the text after the first ">>" with a line break, without its
// headline line, follows.
CXString LevelZielText(const CXString& sName, const CXString& sBeschreibung);
