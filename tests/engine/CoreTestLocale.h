#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// Puts the process into a locale that writes decimal commas (LC_NUMERIC) for the life of the object, so tests can
// show that numbers are written and read with '.' whatever the locale. When the machine has no such locale it is
// compiled once into the temporary directory with localedef; Active() is false when that is not possible either.
class FScopedCommaLocale
{
public:
	FScopedCommaLocale() : Previous(std::setlocale(LC_NUMERIC, nullptr))
	{
		const char* LocalePath = std::getenv("LOCPATH");
		bHadLocalePath = LocalePath != nullptr;
		PreviousLocalePath = LocalePath ? LocalePath : "";
		bActive = TrySet() || (CompileLocale() && TrySet());
	}
	~FScopedCommaLocale()
	{
		std::setlocale(LC_NUMERIC, Previous.c_str());
		if (bHadLocalePath)
		{
			setenv("LOCPATH", PreviousLocalePath.c_str(), 1);
		}
		else
		{
			unsetenv("LOCPATH");
		}
	}

	bool Active() const { return bActive; }

private:
	static bool TrySet()
	{
		return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && std::localeconv()->decimal_point[0] == ',';
	}

	static bool CompileLocale()
	{
		namespace fs = std::filesystem;
		std::error_code Error;
		const fs::path Root = fs::temp_directory_path(Error) / "tavrine-test-locales";
		if (!fs::exists(Root / "de_DE.UTF-8", Error))
		{
			// Built beside, then renamed into place, so test processes running at once never see half a locale.
			const fs::path Staging = Root.string() + ".tmp" + std::to_string(getpid());
			fs::create_directories(Staging, Error);
			const std::string Command =
				"localedef -i de_DE -f UTF-8 '" + (Staging / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
			if (std::system(Command.c_str()) == 0)
			{
				fs::rename(Staging, Root, Error);
			}
			fs::remove_all(Staging, Error);
		}
		return setenv("LOCPATH", Root.c_str(), 1) == 0;
	}

	std::string Previous;
	std::string PreviousLocalePath;
	bool bHadLocalePath = false;
	bool bActive = false;
};
