#include "TVWallConfig/TVWallConfig.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVWallScreen> Screen(int id, const char* szName = "")
{
    TVWallScreenInfo info;
    info.id = id;
    info.screenName = szName;
    auto pScreen = std::make_unique<TVWallScreen>();
    pScreen->setTVWallScreenInfo(info);
    return pScreen;
}

TEST(LayoutModel, ARefusedObjectStaysWithTheCaller)
{
    TVWall wall;
    EXPECT_EQ(wall.addTVWallScreen(1, nullptr), -1);
    EXPECT_EQ(wall.addTVWallScreen(1, Screen(1, "first")), 0);

    auto pSecond = Screen(1, "second");
    EXPECT_EQ(wall.addTVWallScreen(1, std::move(pSecond)), -1);
    EXPECT_NE(pSecond, nullptr);
    EXPECT_EQ(wall.getTVWallScreen(1)->info().screenName, "first");
    EXPECT_EQ(wall.getTVWallScreen(2), nullptr);
}

TEST(LayoutModel, WhatGoesInAndComesOutIsADeepCopy)
{
    auto pNested = Screen(2);
    pNested->addTVWallScreenSubTV(3, std::make_unique<TVWallScreenSubTV>());
    auto pOuter = Screen(1);
    pOuter->addTVWallScreen(2, std::move(pNested));
    auto pDevice = std::make_unique<TVWallDevice>();
    pDevice->addTVWallBigScreen(1, std::move(pOuter));
    TVWall wall;
    wall.setTVWallInfo({7, "lobby", "", 0, 0, 0, ""});
    wall.addTVWallDevice("D", std::move(pDevice));

    TVWallConfig config;
    ASSERT_EQ(config.addTVWall(7, &wall), 0);
    EXPECT_EQ(config.addTVWall(7, &wall), -1);
    EXPECT_EQ(config.addTVWall(8, nullptr), -1);
    wall.clear();
    config.getTVWall(7)->clear();

    EXPECT_EQ(wall.firstTVWallDevice(), nullptr);
    EXPECT_EQ(wall.info().name, "lobby");
    EXPECT_EQ(config.getTVWall(7)->getDeviceConfig("d"), nullptr);
    const auto pCopy = config.getTVWall(7)->getDeviceConfig("D");
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(pCopy->getTVWallBigScreen(1)->getTVWallScreen(2)->getTVWallScreenSubTV(3), nullptr);
}

TEST(LayoutModel, EachCollectionIsWalkedInKeyOrderWithItsOwnCursor)
{
    TVWallDevice device;
    for (const int id : {5, -1, 2})
        device.addTVWallScreen(id, Screen(id));
    device.addTVWallBigScreen(9, Screen(9));
    EXPECT_EQ(device.getBigScreenCount(), 1);

    EXPECT_EQ(device.nextTVWallScreen(), nullptr);
    EXPECT_EQ(device.firstTVWallScreen()->getID(), -1);
    EXPECT_EQ(device.firstTVWallBigScreen()->getID(), 9);
    EXPECT_EQ(device.nextTVWallBigScreen(), nullptr);
    EXPECT_EQ(device.getTVWallScreen(5)->getID(), 5);
    EXPECT_EQ(device.clone()->nextTVWallScreen(), nullptr);
    EXPECT_EQ(device.nextTVWallScreen()->getID(), 2);
    EXPECT_EQ(device.nextTVWallScreen()->getID(), 5);
    EXPECT_EQ(device.nextTVWallScreen(), nullptr);
    EXPECT_EQ(device.nextTVWallScreen(), nullptr);

    EXPECT_EQ(device.firstTVWallScreen()->getID(), -1);
    device.clearScreens();
    EXPECT_EQ(device.nextTVWallScreen(), nullptr);
    EXPECT_EQ(device.getBigScreenCount(), 1);
}

} // namespace
