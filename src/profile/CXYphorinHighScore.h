#pragma once
// A tag object that the player profile and the player-name questions hold
// while they ask the high-score service; it carries no data.

class CXYphorinHighScore
{
public:
    CXYphorinHighScore() = default;
    virtual ~CXYphorinHighScore();
};
