# SPDX-License-Identifier: Apache-2.0
# The installer's own texts (NSIS names its pages' texts itself, in every language it has), each as the
# name tarnwick.nsi uses, $(NAME), and its English. They are gathered into the catalogue template with the
# program's texts, and cmake/installer_texts.cmake writes them in every language of po/ for makensis.
# %1 stands for the user's own accounts file.
set(INSTALLER_TEXTS
    RUN_TARNWICK "Run Tarnwick"
    ACCOUNTS_QUESTION "Remove your own sender accounts too?"
    ACCOUNTS_DETAIL
    "%1 holds the sender accounts and app passwords you gave Tarnwick. Choose No to keep them for a later installation."
)
