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
