#pragma once
#include "framework/Platform.h"

#include <gtest/gtest.h>

#include <string>

// The question before a change in a locked colour, as the user sees it: the colour is locked, the
// explanation names the change, caution icon, cancelling is the default.
inline void ExpectLockQuestion(const DialogRequest& q, const std::string& explanation,
                               const std::string& actionCaption, const std::string& cancelCaption = "Annuler") {
    EXPECT_EQ(q.message, "Cette couleur est actuellement verrouillée.");
    EXPECT_EQ(q.explanation, explanation);
    EXPECT_EQ(q.actionCaption, actionCaption);
    EXPECT_EQ(q.cancelCaption, cancelCaption);
    EXPECT_TRUE(q.cancelVisible);
    EXPECT_EQ(q.icon, DialogIcon::Caution);
    EXPECT_EQ(q.defaultButton, DialogAnswer::Cancel);
}
