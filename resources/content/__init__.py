"""Content scripts: one per group of the data folder (see resources/make_data.py)."""
