// SPDX-License-Identifier: Apache-2.0
// A small provider database in the form of serviceproviders.xml, with the cases the reader and the
// fillers must meet: several plans, no MMS entry, a proxy without its port, an MMS server with a path,
// names outside ASCII and written with entities, a CDMA-only operator, a host name too long for its
// field, and an operator of the camera's own presets. The values are made up.
#pragma once

#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

inline constexpr std::string_view PROVIDER_FIXTURE = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE serviceproviders SYSTEM "serviceproviders.2.dtd">
<serviceproviders format="2.0">
<country code="ad">
	<name>Andorra</name>
	<provider>
		<name>Andorra Telecom</name>
		<gsm>
			<network-id mcc="213" mnc="03"/>
			<apn value="internetand">
				<plan type="postpaid"/>
				<usage type="internet"/>
				<name>Mobiland</name>
			</apn>
			<apn value="internetclic">
				<plan type="prepaid"/>
				<usage type="internet"/>
				<name>Mobiland Click!</name>
			</apn>
			<apn value="mms">
				<usage type="mms"/>
				<name>Andorra Telecom MMS</name>
				<username>mms</username>
				<password>mms</password>
				<mmsc>http://mms.ad/mms/wapenc</mmsc>
				<mmsproxy>192.168.21.50:8080</mmsproxy>
			</apn>
		</gsm>
	</provider>
</country>
<country code="de">
	<name>Germany</name>
	<provider>
		<name>Vodafone</name>
		<gsm>
			<network-id mcc="262" mnc="02"/>
			<apn value="web.vodafone.de">
				<usage type="internet"/>
				<name>Vodafone DE</name>
			</apn>
			<apn value="event.vodafone.de">
				<usage type="mms"/>
				<mmsc>http://139.7.24.1/servlets/mms</mmsc>
				<mmsproxy>139.7.29.17:80</mmsproxy>
			</apn>
		</gsm>
	</provider>
	<provider>
		<name>Telekom Club &amp; Friends</name>
		<gsm>
			<network-id mcc="262" mnc="01"/>
			<apn value="club.example.de">
				<usage type="internet"/>
			</apn>
		</gsm>
	</provider>
</country>
<country code="is">
	<name>Iceland</name>
	<provider>
		<name>S&#237;minn</name>
		<name xml:lang="en">Siminn</name>
		<gsm>
			<network-id mcc="274" mnc="01"/>
			<apn value="internet.simi.is">
				<usage type="internet"/>
				<name>Internet</name>
			</apn>
			<apn value="mms.simi.is">
				<usage type="mms"/>
				<mmsc>http://mmsc.simi.is</mmsc>
				<mmsproxy>10.1.1.1</mmsproxy>
			</apn>
		</gsm>
	</provider>
	<provider>
		<name>Nova</name>
		<gsm>
			<network-id mcc="274" mnc="11"/>
			<apn value="internet.nova.is">
				<usage type="internet"/>
			</apn>
			<apn value="mms.nova.is">
				<usage type="mms"/>
				<name>Nova MMS</name>
				<mmsc>http://mmsc.nova.is</mmsc>
				<mmsproxy>10.10.10.10:8080</mmsproxy>
			</apn>
			<apn value="mms2.nova.is">
				<usage type="mms"/>
				<name>Nova MMS 2</name>
				<mmsc>http://mmsc2.nova.is</mmsc>
				<mmsproxy>10.10.10.11:8080</mmsproxy>
			</apn>
		</gsm>
	</provider>
</country>
<country code="no">
	<name>Norway</name>
	<provider>
		<name>Long Proxy Mobil</name>
		<gsm>
			<network-id mcc="242" mnc="99"/>
			<apn value="internet.long.no">
				<usage type="internet"/>
			</apn>
			<apn value="mms.long.no">
				<usage type="mms"/>
				<mmsc>http://mmsc.long.no</mmsc>
				<mmsproxy>mms-proxy.telenor.no:8080</mmsproxy>
			</apn>
		</gsm>
	</provider>
</country>
<country code="us">
	<name>United States</name>
	<provider>
		<name>Verizon CDMA</name>
		<cdma>
			<name>Verizon</name>
			<sid value="2"/>
		</cdma>
	</provider>
	<provider>
		<name>Caf&#xe9; Wireless</name>
		<gsm>
			<network-id mcc="310" mnc="999"/>
			<apn value="caf&#xe9;.net">
				<usage type="internet"/>
			</apn>
		</gsm>
	</provider>
</country>
</serviceproviders>
)";

// A database as an attacker or a careless editor could write it: an APN that clears the screen, plan
// names that set the terminal's title or start a CSI (U+009B), a name turned right to left (U+202E) and
// a byte that is not UTF-8, one operator listed once per network under one name, a country listed
// twice, and proxies with colons that are no HOST:PORT.
inline const std::string HOSTILE_PROVIDER_FIXTURE = std::string(R"(<?xml version="1.0" encoding="utf-8"?>
<serviceproviders format="2.0">
<country code="jp">
	<name>Japan</name>
	<provider>
		<name>Mineo</name>
		<gsm>
			<network-id mcc="440" mnc="10"/>
			<apn value="mineo-d.jp">
				<usage type="internet"/>
				<name>Mineo (Dプラン)</name>
				<username>mineo@k-opti.com</username>
			</apn>
		</gsm>
	</provider>
	<provider>
		<name>Mineo</name>
		<gsm>
			<network-id mcc="440" mnc="51"/>
			<apn value="mineo.jp">
				<usage type="internet"/>
				<name>Mineo (Aプラン)</name>
				<username>mineo@k-opti.com</username>
			</apn>
		</gsm>
	</provider>
	<provider>
		<name>Mineo</name>
		<gsm>
			<network-id mcc="440" mnc="20"/>
			<apn value="mineo-s.jp">
				<usage type="internet"/>
				<name>Mineo (Sプラン)</name>
				<username>mineo@k-opti.com</username>
			</apn>
		</gsm>
	</provider>
	<provider>
		<name>Screen Clear</name>
		<gsm>
			<network-id mcc="440" mnc="90"/>
			<apn value="ap&#27;[2Jn">
				<usage type="internet"/>
			</apn>
		</gsm>
	</provider>
	<provider>
		<name>Titled Plans</name>
		<gsm>
			<network-id mcc="440" mnc="91"/>
			<apn value="one.example">
				<usage type="internet"/>
				<name>&#27;]0;owned&#7;</name>
			</apn>
			<apn value="two.example">
				<usage type="internet"/>
				<name>&#x9b;31mred</name>
			</apn>
		</gsm>
	</provider>
	<provider>
		<name>Turn&#x202e;ed &#x2066;Mobile</name>
		<gsm>
			<network-id mcc="440" mnc="92"/>
			<apn value="turned.example">
				<usage type="internet"/>
			</apn>
		</gsm>
	</provider>
	<provider>
		<name>Byte)") + "\xff" + R"(Tel</name>
		<gsm>
			<network-id mcc="440" mnc="93"/>
			<apn value="byte.example">
				<usage type="internet"/>
			</apn>
		</gsm>
	</provider>
</country>
<country code="xp">
	<name>Proxyland</name>
	<provider>
		<name>Two Ports</name>
		<gsm>
			<network-id mcc="901" mnc="01"/>
			<apn value="mms.two"><usage type="mms"/><mmsc>http://mms.two</mmsc><mmsproxy>10.0.0.1:80:80</mmsproxy></apn>
		</gsm>
	</provider>
	<provider>
		<name>Bracketed Six</name>
		<gsm>
			<network-id mcc="901" mnc="02"/>
			<apn value="mms.six"><usage type="mms"/><mmsc>http://mms.six</mmsc><mmsproxy>[::1]:80</mmsproxy></apn>
		</gsm>
	</provider>
	<provider>
		<name>Bare Six</name>
		<gsm>
			<network-id mcc="901" mnc="03"/>
			<apn value="mms.bare"><usage type="mms"/><mmsc>http://mms.bare</mmsc><mmsproxy>2001:db8::1</mmsproxy></apn>
		</gsm>
	</provider>
	<provider>
		<name>Named Port</name>
		<gsm>
			<network-id mcc="901" mnc="04"/>
			<apn value="mms.named"><usage type="mms"/><mmsc>http://mms.named</mmsc><mmsproxy>proxy.named:http</mmsproxy></apn>
		</gsm>
	</provider>
	<provider>
		<name>Spaced Proxy</name>
		<gsm>
			<network-id mcc="901" mnc="05"/>
			<apn value="mms.spaced"><usage type="mms"/><mmsc>http://mms.spaced</mmsc><mmsproxy>a b c d e f g h.example:8080</mmsproxy></apn>
		</gsm>
	</provider>
	<provider>
		<name>Slashed Server</name>
		<gsm>
			<network-id mcc="901" mnc="06"/>
			<apn value="mms.slashed"><usage type="mms"/><mmsc>http:///mms.slashed</mmsc><mmsproxy>10.0.0.6</mmsproxy></apn>
		</gsm>
	</provider>
</country>
<country code="jp">
	<name>Japan</name>
	<provider>
		<name>Second Listing</name>
		<gsm>
			<network-id mcc="440" mnc="99"/>
			<apn value="second.jp">
				<usage type="internet"/>
			</apn>
		</gsm>
	</provider>
</country>
</serviceproviders>
)";

// The fixture as a file of its own, removed with the object.
class ProviderFixtureFile {
  public:
    explicit ProviderFixtureFile(std::string_view text = PROVIDER_FIXTURE)
        : folder_("providers"), path_(folder_.path() / "serviceproviders.xml") {
        std::ofstream(path_, std::ios::binary) << text;
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    TempFolder folder_;
    std::filesystem::path path_;
};
