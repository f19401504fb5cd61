"""Helpers for the data-folder generators (see resources/make_data.py)."""
