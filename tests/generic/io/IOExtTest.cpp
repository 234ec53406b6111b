/*
 * Runs file listing and path conversion against a temporary folder that serves as the content
 * root.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "generic/io/IOExt.h"
#include "support/core/TempDirectory.h"

using namespace Generic;

TEST(IOExt, ListsFilesAndNamesThemFromTheContentFolder) {
    const TempDirectory root;
    const Path icon = root.Write("icons/Gold.SVG", "");
    // A file merely called svg has no extension and must not be listed, whereas Gold.SVG matches
    // despite its capitals and its subfolder.
    root.Write("svg", "");
    root.Write("Notes.txt", "");
    Engine::Content::SetRoot(root.GetPath());

    EXPECT_THAT(IOExt::GetFiles(root.GetPath(), std::vector<std::string>{"svg"}), testing::ElementsAre(icon));
    EXPECT_EQ(IOExt::GetRelativePath(icon), "Assets/icons/Gold.SVG");
    // A path outside the content root gets no Assets prefix and is just normalised.
    EXPECT_EQ(IOExt::GetRelativePath("/elsewhere/../x"), "/x");
    EXPECT_EQ(IOExt::GetAbsolutePath("Assets/icons/Gold.SVG"), icon);
    // The Assets prefix is optional on the way back.
    EXPECT_EQ(IOExt::GetAbsolutePath("icons/Gold.SVG"), icon);
}
