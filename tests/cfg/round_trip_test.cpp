// SPDX-License-Identifier: Apache-2.0
// `show --json` then `apply`: the JSON form carries a file that check passes byte for byte, carried bytes
// included.
#include "cfg_fixture.h"

#include "cfg/field_elements.h"
#include "cfg/field_view.h"
#include "cfg/fresh_image.h"
#include "cfg/presentation.h"

#include <nlohmann/json.hpp>

namespace {

class RoundTrip : public CfgTest {
  protected:
    // A file of random bytes: every field and every carried byte holds something other than a default,
    // and most values are out of their ranges.
    std::string randomFile(unsigned seed) {
        const std::string p = path("random" + std::to_string(seed) + ".cfg");
        writeBytes(p, randomBytes(SETTINGS_IMAGE_SIZE, seed));
        return p;
    }
    // The same, with each value out of range replaced by the default file's (apply writes no file that
    // check flags): texts, digits, aux fields and carried bytes stay random.
    std::string randomFileInRange(unsigned seed) {
        const std::string p = randomFile(seed);
        CameraSettings s = image(p);
        const CameraSettings fresh = freshImage();
        for (auto problems = outOfRange(s); !problems.empty(); problems = outOfRange(s)) {
            const FieldElement& e = *problems.front().element;
            std::copy_n(fresh.bytes().begin() + static_cast<std::ptrdiff_t>(e.offset), e.size,
                        s.bytes().begin() + static_cast<std::ptrdiff_t>(e.offset));
        }
        writeImage(p, s);
        return p;
    }
    std::string jsonOf(const std::string& file, std::vector<std::string> flags) {
        flags.insert(flags.begin(), "show");
        flags.push_back("--json");
        flags.push_back(file);
        const RunResult r = run(flags);
        EXPECT_EQ(r.status, 0) << r.err;
        const std::string p = file + ".json";
        writeText(p, r.out);
        return p;
    }
};

TEST_F(RoundTrip, WithSecretsAFreshFileBecomesTheSourceByteForByte) {
    for (unsigned seed : {1u, 2u, 3u}) {
        const std::string source = randomFileInRange(seed);
        const std::string json = jsonOf(source, {"--show-secrets"});
        const std::string target = freshFile("target" + std::to_string(seed) + ".cfg");
        const RunResult r = run({"apply", target, json});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(readBytes(target), readBytes(source)) << "seed " << seed;
    }
}

TEST_F(RoundTrip, FromStandardInput) {
    const std::string source = randomFileInRange(4);
    const std::string json = jsonOf(source, {"--show-secrets"});
    const std::string target = freshFile("target.cfg");
    EXPECT_EQ(run({"apply", target, "-"}, json).status, 0);
    EXPECT_EQ(readBytes(target), readBytes(source));
}

// A source that check flags is not copied: apply writes no file that check flags.
TEST_F(RoundTrip, AFormOutOfRangeIsRefused) {
    const std::string source = randomFile(6);
    ASSERT_EQ(run({"check", source}).status, 1);
    const std::string json = jsonOf(source, {"--show-secrets"});
    const std::string target = freshFile("target.cfg");
    const Bytes before = readBytes(target);
    const RunResult r = run({"apply", target, json});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("check would flag the result"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(target), before);
}

// Masked secrets are left as the target holds them; everything else is carried.
TEST_F(RoundTrip, WithoutSecretsTheTargetKeepsItsOwnPasswords) {
    const std::string source = randomFileInRange(5);
    const std::string json = jsonOf(source, {});
    const auto form = nlohmann::json::parse(readText(json));
    std::vector<std::string> masked;
    for (const auto& [name, f] : form["fields"].items())
        if (f.value("masked", false)) {
            masked.push_back(name);
            EXPECT_FALSE(f.contains("raw") || f.contains("value")) << name;
        }
    EXPECT_EQ(masked,
              (std::vector<std::string>{"mmsPassword", "netPassword", "passwordDigits", "smtpPassword"}));

    const std::string same = path("same.cfg");
    writeBytes(same, readBytes(source));
    EXPECT_EQ(run({"apply", same, json}).status, 0);
    EXPECT_EQ(readBytes(same), readBytes(source));

    const std::string target = freshFile("target.cfg");
    const Bytes fresh = readBytes(target);
    EXPECT_EQ(run({"apply", target, json}).status, 0);
    const Bytes result = readBytes(target);
    const Bytes src = readBytes(source);
    std::vector<bool> secret(SETTINGS_IMAGE_SIZE, false);
    for (const FieldElement& e : fieldElements())
        if (isSecret(e))
            for (std::size_t i = e.offset; i < e.offset + e.size; ++i)
                secret[i] = true;
    for (std::size_t i = 0; i < SETTINGS_IMAGE_SIZE; ++i)
        EXPECT_EQ(result[i], secret[i] ? fresh[i] : src[i]) << "byte " << i;
}

} // namespace
