"""A temporary program folder for one run of Norvel (given to it as $NORVEL_HOME)."""

import os
import shutil
import tempfile


def prepare_program_folder(setting_dir, language_code, first_start, parent=None):
    """A new folder (in `parent`, else the temporary folder) with the shipped settings; unless
    `first_start`, Norvel has run there before in the language `language_code` (1 Chinese,
    2 English) on port 1."""
    home = tempfile.mkdtemp(prefix="norvel-home-", dir=parent)
    setting = os.path.join(home, "Setting")
    os.makedirs(setting)
    for name in ("Config_Ravel.ini", "QTDQT_Ravel.ini"):
        shutil.copy(os.path.join(setting_dir, name), setting)
    if not first_start:
        with open(os.path.join(setting, "Config_Ravel.ini"), "ab") as config:
            config.write(b"\r\n[Setting]\r\nLanguage=%d\r\nCOM=1\r\nModel=2\r\n"
                         b"ValLegal=True\r\nOverFreFont=True\r\nFreEqual=0\r\n" % language_code)
    return home
